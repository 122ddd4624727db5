#include "Scripts/Managers/Swamp/SwampLakeManager.h"

#include <memory>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Sequence.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Swamp.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysSwamp.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Swamp/SwampRoom.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SwampLakeManager);

namespace {

using Keys = PrefsKeysSwamp;
using S = SwampRoom;

constexpr const char* kWheelbarrowShadow = "WheelbarrowShadow";
constexpr const char* kWhiteSmoke = "WhiteSmoke";
constexpr const char* kBlackSmoke = "BlackSmoke";

void SetActive(const Engine::Ref<Engine::SkeletonAnimation>& skeleton, bool active) {
    if (Engine::SkeletonAnimation* s = skeleton.Get()) s->gameObject()->SetActive(active);
}

}  // namespace

void SwampLakeManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("coco1", &SwampLakeManager::coco1);
    t.Field("coco2", &SwampLakeManager::coco2);
    t.Field("coco3", &SwampLakeManager::coco3);
    t.Field("coco4", &SwampLakeManager::coco4);
    t.Field("bubbles", &SwampLakeManager::bubbles);
    t.Operation("PickUpWheelbarrow", &SwampLakeManager::PickUpWheelbarrow);
    t.Operation("ReturnWheelbarrow", &SwampLakeManager::ReturnWheelbarrow);
    t.Operation("PickUpClothes", &SwampLakeManager::PickUpClothes);
    t.Operation("ClickRiver", &SwampLakeManager::ClickRiver);
    t.Operation("ToCabin", &SwampLakeManager::ToCabin);
}

void SwampLakeManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    StartAmbience(SoundFx::Crickets, 0.2f);
    RestoreSceneState();
    if (!S::Flag(Keys::LostLake)) return;
    // Just moved here from the burning cabin.
    Tools::SetPrefBool(Keys::LostLake, false);
    S::Shout("smoke.stronger");
    HUD::Instance()->ShowFinishMission();
}

void SwampLakeManager::RestoreSceneState() {
    if (S::Held(Swamp::Wheelbarrow) || S::Held(Swamp::WheelbarrowBody)) {
        Tools::InitSpriteFadedOut(kWheelbarrowShadow);
        HideItem(Swamp::Wheelbarrow);
    }
    const bool floating = S::Flag(Keys::DeadBodyThrown) && !S::Flag(Keys::ClothesBurnt) && !S::Held(Swamp::Clothes);
    if (!floating) HideItem(Swamp::Clothes);
    // Black smoke rises only while the body burns.
    Tools::InitSpriteFadedOut(S::Flag(Keys::BodyInFire) ? kWhiteSmoke : kBlackSmoke);
    Tools::InitSpriteFadedOut(Common::DeadBody);
    SetActive(bubbles, false);
    for (const auto* coco : {&coco1, &coco2, &coco3, &coco4}) StartCrocodile(*coco);
}

// Each crocodile waits a whole number of seconds from 3 to 9, goes in (or out) and waits again, for
// as long as the room lives. The seconds are counted by an endless sequence, so the crocodiles never
// count as work under way.
void SwampLakeManager::StartCrocodile(Engine::Ref<Engine::SkeletonAnimation> coco) {
    auto wait = std::make_shared<int>(Engine::Random::Range(3, 10));
    auto inside = std::make_shared<bool>(false);
    Engine::Sequence seconds = Engine::Tweens::NewSequence();
    seconds.AppendInterval(1.0f).AppendCallback(Engine::BindTo(this, [coco, wait, inside] {
        if (--*wait > 0) return;
        if (Engine::SkeletonAnimation* s = coco.Get()) s->SetAnimation(0, *inside ? "out" : "in", false);
        *inside = !*inside;
        *wait = Engine::Random::Range(3, 10);
    }));
    seconds.SetLoops(-1).SetTarget(gameObject());
}

// Scene operations.

void SwampLakeManager::PickUpWheelbarrow() { S::PickUpShadowed(*this, Swamp::Wheelbarrow, kWheelbarrowShadow, false); }

void SwampLakeManager::ReturnWheelbarrow() {
    S::ReturnShadowed(*this, Swamp::Wheelbarrow, kWheelbarrowShadow, PrefsKeys::SceneElements);
}

void SwampLakeManager::PickUpClothes() { PickUpExtraItem(Swamp::Clothes, true); }

void SwampLakeManager::ClickRiver() { S::Shout("river.hit"); }

void SwampLakeManager::ToCabin() {
    if (General::ActionsInactive) return;
    // After the fireplace loss the door leads to the police.
    if (S::Flag(PrefsKeys::Lost)) return GameController::Instance()->FinishMission();
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::Crickets);
    Tools::LoadScene(Scenes::SwampCabin, SoundFx::WoodDoorClose);
}

// Item use.

void SwampLakeManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string dragged = item1->itemName;
    if (dragged == Swamp::Wheelbarrow && S::Flag(PrefsKeys::Success)) return ReturnWheelbarrow();
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    auto onAny = [&key](const char* item, std::initializer_list<const char*> targets) {
        return Combinations::EqualsAny(key, item, targets);
    };
    if (onAny(Swamp::Wheelbarrow, {Swamp::Dock, Swamp::Cabin, Swamp::Grass}))
        ReturnWheelbarrow();
    else if (onAny(Swamp::WheelbarrowBody, {Swamp::Cabin, Swamp::Grass}))
        S::Shout("leave.body.first");
    else if (is(Swamp::FishingRod, Swamp::Clothes))
        PickUpClothes();
    else if (is(Swamp::FishingRod, Swamp::Crocodile))
        S::Shout("use.fishing.rod.on.croc");
    else if (is(Swamp::FishingRod, Swamp::River))
        S::Shout("use.fishing.rod.on.river");
    else if (onAny(Swamp::BloodyMop, {Swamp::River, Swamp::Crocodile}))
        RinseMop();
    else if (onAny(Swamp::WheelbarrowBody, {Swamp::Dock, Swamp::River, Swamp::Crocodile}))
        ThrowBody();
    else
        CombinationFailed();
}

void SwampLakeManager::RinseMop() {
    S::Exchange(Swamp::BloodyMop, Swamp::Mop);
    SoundsManager::PlayEffect(SoundFx::WaterDrip);
    S::Shout("mop.cleaned");
    S::SetProgressFlag(Keys::MopCleaned, 2.0f);
}

// The win. No loss can be pending here (the fireplace loss empties the wheelbarrow), so nothing is
// set back before "Success"; the empty wheelbarrow comes back only once the loaded one is gone.
void SwampLakeManager::ThrowBody() {
    S::Exchange(Swamp::WheelbarrowBody, Swamp::Wheelbarrow);
    S::SetProgressFlag(Keys::DeadBodyThrown, 3.0f);
    HUD::Instance()->ShowFinishMission();
    Tools::SetPrefBool(PrefsKeys::Success, true);
    if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->PlayMusic(std::vector<MusicFx>{MusicFx::Success, MusicFx::Success_2});
    S::Shout("completion.description");
    StartRoutine(Feeding());
}

Engine::Routine SwampLakeManager::Feeding() {
    Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
    SoundsManager::PlayEffect(SoundFx::Splash);
    co_await Engine::WaitForSeconds(0.5f);
    Tools::FadeOutSprite(Common::DeadBody, 2.0f);
    co_await Engine::WaitForSeconds(2.0f);
    SetActive(bubbles, true);
    SoundsManager::PlayEffect(SoundFx::Bubbles);
    // 4 s in two halves: no wait of the feeding is longer than the runner's quiet time, so a settled
    // lake is never caught half-way, with the bubbles up and the clothes not yet out.
    co_await Engine::WaitForSeconds(2.0f);
    co_await Engine::WaitForSeconds(2.0f);
    SetActive(bubbles, false);
    Tools::FadeInSprite(Swamp::Clothes, PrefsKeys::SceneElements);
    Tools::SetObjectActive(std::string(Swamp::Clothes) + PrefsKeys::Spot, PrefsKeys::Spotlights);
}
