/*
 * Fills and shows the window of a found collectible. Create makes it from the template, Show gives
 * it its text and picture and puts it on the window stack, and both Close and OnClickViewMore end
 * in Destroy, which takes it off again.
 */
#include "Scripts/UI/CollectableModal.h"

#include "Scripts/UI/PauseModal.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/PauseModal.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/SpriteHelper.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CollectableModal);

void CollectableModal::Describe(Engine::TypeInfo& t) {
    t.Field("glow", &CollectableModal::glow);
    t.Field("itemImage", &CollectableModal::itemImage);
    t.Field("itemName", &CollectableModal::itemName);
    t.Operation("Show", &CollectableModal::Show);
    t.Operation("OnClickViewMore", &CollectableModal::OnClickViewMore);
    t.Operation("Close", &CollectableModal::Close);
}

CollectableModal* CollectableModal::Create() { return InstantiateTemplate<CollectableModal>(TemplatePath); }

void CollectableModal::Awake() { gameObject()->SetName("CollectableModal"); }

void CollectableModal::Start() {
    if (!glow) return;
    // Two looping animations on separate tracks, so they run together.
    glow->SetAnimation(0, "glow-1", true);
    glow->SetAnimation(1, "glow-2", true);
}

// On the window stack from here: taps stay off the room behind it, and the back key closes it
// without reaching the room's pause.
void CollectableModal::Show(const std::string& pName) {
    SoundsManager::PlayEffect(SoundFx::CollectibleFound);
    if (itemName) itemName->text = Tools::GetString(pName);
    if (itemImage) itemImage->sprite = SpriteHelper::GetSpriteInAtlasFullURL(Atlas, pName);
    WindowStack::Open(this, Engine::Bind(this, &CollectableModal::Close));
}

void CollectableModal::OnClickViewMore() {
    AdsManager::Instance()->HideBanner();
    // The time scale is global and outlives this window, so it is set back to normal speed before
    // the mission is left.
    Engine::Time::SetTimeScale(1.0f);
    SoundsManager::PlayEffect(SoundFx::ButtonClick);
    // From here on the method uses global state alone and no member of the closing window.
    Destroy();
    General::SelectedMision = Tools::GetCurrentMission();
    General::BackToGame = true;
    // Without a menu controller the window still closes, but no scene is loaded.
    if (MenuController* menu = MenuController::Instance())
        menu->LoadAsyncScene(Scenes::Dummy, &PauseModal::CleanGameplay, MenuController::OverlayAlpha);
}

void CollectableModal::Close() { Destroy(); }

void CollectableModal::Destroy() {
    WindowStack::Close(this);
    // The qualification is needed: a plain Destroy would find this class's own method, which takes
    // no argument.
    Engine::Destroy(gameObject());
}
