/*
 * Gives the room tests a plain manager with one working combination, item and talk actions, and
 * several ways to have Late called after a delay. The delayed calls differ in who carries the
 * wait, this component or the HUD, so a test can leave the room meanwhile and see which ones still
 * arrive. Pairs tried are kept in a static list that the fixture clears between tests.
 */
#include "tests/Rooms/TestRoomManager.h"

#include <functional>

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/OilStation.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(TestRoomManager);

namespace {

constexpr const char* kBarrelOpened = "BarrelOpened";

// The function is taken by value so that the coroutine keeps its own copy; a reference to the
// caller's temporary would be dead by the time the wait ends.
Engine::Routine CallAfter(std::function<void()> fn, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    fn();
}

}  // namespace

void TestRoomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("nextScene", &TestRoomManager::nextScene);
    t.Operation("PickUp", &TestRoomManager::PickUp);
    t.Operation("PutBack", &TestRoomManager::PutBack);
    t.Operation("PutBackBody", &TestRoomManager::PutBackBody);
    t.Operation("TalkToGuard", &TestRoomManager::TalkToGuard);
    t.Operation("Leave", &TestRoomManager::Leave);
    t.Operation("FadeHudWithRoomAction", &TestRoomManager::FadeHudWithRoomAction);
    t.Operation("TweenHudSurvivingRooms", &TestRoomManager::TweenHudSurvivingRooms);
    t.Operation("InvokeLater", &TestRoomManager::InvokeLater);
    t.Operation("RoutineLater", &TestRoomManager::RoutineLater);
    t.Operation("HudRoutineLater", &TestRoomManager::HudRoutineLater);
    t.Operation("Late", &TestRoomManager::Late);
}

void TestRoomManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

void TestRoomManager::RestoreSceneState() {
    // Items are matched by object name, so a child must be named exactly like its item. Held ones
    // are switched off and none is switched on; a scene without the parent object is passed over.
    if (Engine::GameObject* items = Engine::GameObject::FindGlobal(PrefsKeys::Items))
        for (size_t i = 0; i < items->childCount(); ++i)
            if (ItemsManager::ContainsItem(items->GetChild(i)->name())) items->GetChild(i)->SetActive(false);
    if (Tools::GetPrefBool(kBarrelOpened)) Tools::SetObjectActive("Open", OilStation::Barrel);
}

void TestRoomManager::DoCombination(GridItem* item1, Interactable* item2) {
    const std::string key = GetCombination(item1, item2);
    // Recorded before any matching, so pairs that fail are in the list too.
    combined.push_back(key);
    if (Combinations::Equals(key, OilStation::IronRod, OilStation::Barrel)) {
        // The pref lets RestoreSceneState show the barrel open on the next entry; the call after
        // it shows it open now.
        Tools::SetPrefBool(kBarrelOpened, true);
        Tools::SetObjectActive("Open", OilStation::Barrel);
        return;
    }
    CombinationFailed();
}

void TestRoomManager::PickUp(const std::string& item) {
    // Fades the sprite only when the item was really taken.
    if (PickUpItem(item, true)) Tools::FadeOutSprite(item);
}

void TestRoomManager::PutBack(const std::string& item) { ReturnItem(item, true); }

void TestRoomManager::PutBackBody(const std::string& item) { ReturnBodyItem(item, true); }

void TestRoomManager::TalkToGuard() { TriggerCharacterConversation("Guard", "guard.hello", "guard.options"); }

void TestRoomManager::Leave() { LoadScene(nextScene); }

void TestRoomManager::FadeHudWithRoomAction() {
    // Without the blur image no fade starts, and Late is then not called by this action.
    if (Engine::Image* blur = HUD::Instance()->blur.Get())
        Tools::FadeOutUIImage(blur->gameObject(), 1.0f, Engine::Bind(this, &TestRoomManager::Late));
}

void TestRoomManager::TweenHudSurvivingRooms() {
    // The tween runs on the HUD's image under the id "item_move", while its completion is bound to
    // this room's manager.
    if (Engine::Image* blur = HUD::Instance()->blur.Get())
        Engine::Tweens::FadeImage(blur, 0.25f, 1.0f).SetId("item_move").OnComplete(Engine::Bind(this, &TestRoomManager::Late));
}

// The method is named by a string, so the compiler will not notice if Late is renamed.
void TestRoomManager::InvokeLater() { Invoke("Late", 1.0f); }

// The routine is started on this component; HudRoutineLater waits the same second on the HUD.
void TestRoomManager::RoutineLater() { StartRoutine(LateRoutine()); }

void TestRoomManager::HudRoutineLater() {
    // The HUD runs the wait, but the bound call still points at this manager, so the two may have
    // different lifetimes.
    HUD::Instance()->StartRoutine(CallAfter(Engine::Bind(this, &TestRoomManager::Late), 1.0f));
}

// A member coroutine: it uses this object again after the wait, when it calls Late.
Engine::Routine TestRoomManager::LateRoutine() {
    co_await Engine::WaitForSeconds(1.0f);
    Late();
}
