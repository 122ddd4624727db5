/*
 * Runs the flat: the body, the keys, the pump, the coat, the TV and the window towards the site.
 * The window has two uses, since the ladder laid there opens the way across while the body thrown
 * from it loses the game. Stored flags link the flat to the third floor, which shows the same TV
 * and the same ladder. Once the body is thrown, leaving by the door finishes the mission instead
 * of changing scene.
 */
#include "Scripts/Managers/Rocketry/RocketryFlatManager.h"

#include "Engine/GameObject.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Managers/Rocketry/RocketryScaffoldControl.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryFlatManager);

namespace {

constexpr const char* kShadow = "DeadBodyShadow";
constexpr const char* kScaffold = "Scaffold";
constexpr const char* kLadderSpot = "LadderSpot";

// Defaults to true, so the set is on until the player first switches it.
bool TVOn() { return Tools::GetPrefBool(PrefsKeysRocketry::TVOn, true); }

}  // namespace

void RocketryFlatManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Field("TV", &RocketryFlatManager::TV);
    t.Operation("ClickWindow", &RocketryFlatManager::ClickWindow);
    t.Operation("ClickLadder", &RocketryFlatManager::ClickLadder);
    t.Operation("ClickBed", &RocketryFlatManager::ClickBed);
    t.Operation("ClickTV", &RocketryFlatManager::ClickTV);
    t.Operation("Back", &RocketryFlatManager::Back);
    t.Operation("PickUpDeadBody", &RocketryFlatManager::PickUpDeadBody);
    t.Operation("PickUpKeys", &RocketryFlatManager::PickUpKeys);
    t.Operation("PickUpHandPump", &RocketryFlatManager::PickUpHandPump);
    t.Operation("PickUpCoat", &RocketryFlatManager::PickUpCoat);
}

void RocketryFlatManager::OnDestroy() {
    // Ends a throw still in progress before the base class tears down, so its delayed crash and
    // finish screen don't run for a scene that is gone.
    if (throw_.IsActive()) throw_.Kill();
    RocketryManager::OnDestroy();
}

void RocketryFlatManager::RestoreSceneState() {
    if (Engine::GameObject* screen = TV.Get()) screen->SetActive(TVOn());
    // The sound is started again on entry because both ways out stop it.
    if (TVOn()) StartTrack(MusicFx::TVEffect, 1.0f, false);
    // The shadow is its own object and has to be hidden along with the body.
    if (BodyElsewhere(BodyPlaces())) {
        HideItem(Common::DeadBody);
        Tools::SetObjectInactive(kShadow);
    }
    for (const char* item : {R::Keys, R::HandPump, R::Coat}) HideIfGone(item);
    // The flat is level with floor 3, so the scaffold is in view from here only at that position.
    if (RocketryScaffoldControl::Position() != 3) Tools::SetObjectInactive(kScaffold);
    if (!Flag(Keys::LadderInFlat)) {
        Tools::SetObjectInactive(R::Ladder);
        Tools::SetObjectInactive(kLadderSpot);
    }
    CheckLost();
}

void RocketryFlatManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    // After the win the keys, the pump and the coat go back whatever they are used on; before it
    // they need the matching pair in the table below.
    if (Flag(PrefsKeys::Success)) {
        if (item == R::Keys) return ReturnItem(R::Keys, SoundFx::Keys, true);
        if (item == R::HandPump || item == R::Coat) return ReturnItem(item, true);
    }
    // Each row names two things and the action to run when they are combined.
    RunChain(GetCombination(item1, item2), {
        {R::Bed, Common::DeadBody,
         [this] {
             Tools::FadeInSprite(kShadow, PrefsKeys::SceneElements);
             ReturnBodyItem(Common::DeadBody, false);
         }},
        {R::FlatWindow, Common::DeadBody, [this] { ThrowBody(); }},
        {R::Closet, R::HandPump, [this] { ReturnItem(R::HandPump, true); }},
        {R::Closet, R::Coat, [this] { ReturnItem(R::Coat, true); }},
        {R::FabricGlued, R::Coat, [this] { RestoreCoat(); }},
        {R::FlatWindow, R::Ladder, [this] { LayLadder(); }},
        {R::TV, R::Keys, [this] { ReturnItem(R::Keys, SoundFx::Keys, true); }},
    });
}

void RocketryFlatManager::RestoreCoat() {
    // The coat can't be restored until the win. After that the glued fabric is what gets used up;
    // the coat isn't removed here.
    if (!Flag(PrefsKeys::Success)) return Shout("i.might.need.that");
    SetFlag(Keys::CoatRestored, true);
    Tools::AddReturnProgressPref(Keys::CoatRestored);
    HUD::Instance()->RemoveItem(R::FabricGlued);
    Shout("coat.restored");
}

void RocketryFlatManager::LayLadder() {
    // The same condition as on floor 3, from the other side. LadderInFlat is set by either scene,
    // so a ladder laid here can be crossed and picked up there.
    if (RocketryScaffoldControl::Position() != 3) return Shout("ladder.wont.reach.construction");
    Play(SoundFx::Wood);
    HUD::Instance()->RemoveItem(R::Ladder);
    Tools::FadeInSprite(R::Ladder, PrefsKeys::SceneElements);
    Tools::SetObjectActive(kLadderSpot, PrefsKeys::Spotlights);
    SetProgressFlag(Keys::LadderInFlat, 1.0f);
}

// Out of the window: the whole street hears it land.
void RocketryFlatManager::ThrowBody() {
    // The loss has to be accepted first: if it is refused, nothing has changed and the body is
    // still in the briefcase.
    if (!RecordLoss(2, false)) return Shout("does.not.work");
    HUD::Instance()->RemoveItem(Common::DeadBody);
    HUD::Instance()->SaveFinishMission();
    // Set at once and not at the end of the sequence, so leaving during the fall already counts as
    // a finished mission.
    SetFlag(Keys::DeadBodyThrown, true);
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        // Both tracks are dropped here so that the one picked at the end doesn't play over
        // another.
        sounds->DestroyAudioSource(MusicFx::Thriller1);
        sounds->DestroyAudioSource(MusicFx::Thriller2);
    }
    Play(SoundFx::Wind2);
    throw_ = Engine::Tweens::NewSequence();
    // The wind starts at once, the crash follows at 1.0, and the music and finish screen at 1.0 +
    // 0.2 = 1.2.
    throw_.AppendInterval(1.0f)
        .AppendCallback(Engine::BindTo(this, [] {
            SoundsManager::PlayEffect(
                std::vector<SoundFx>{SoundFx::MetalCrash1, SoundFx::MetalCrash2, SoundFx::MetalCrash3});
        }))
        .AppendInterval(0.2f)
        .AppendCallback(Engine::BindTo(this, [] {
            if (SoundsManager* sounds = SoundsManager::Instance())
                sounds->PlayMusic(std::vector<MusicFx>{MusicFx::Thriller1, MusicFx::Thriller2});
            HUD::Instance()->ShowFinishMission();
        }));
    throw_.SetTarget(gameObject());
}

void RocketryFlatManager::ClickWindow() {
    // Without the ladder a tap only gets a message, which depends on whether the scaffold hangs
    // across at floor 3. With it, the tap crosses to the site, or finishes the mission if the body
    // has been thrown.
    if (!Flag(Keys::LadderInFlat))
        return Shout(RocketryScaffoldControl::Position() == 3 ? "cant.reach.scaffold" : "flat.window.hit");
    if (Flag(Keys::DeadBodyThrown)) return GameController::Instance()->FinishMission();
    StopTrack(MusicFx::TVEffect);
    GoTo(Scenes::RocketryConstruction3);
}

void RocketryFlatManager::ClickLadder() {
    // Checked first because the flag is cleared before the pick-up; a full briefcase would
    // otherwise leave a ladder in view that no longer counts as laid.
    if (BriefcaseFull()) return;
    SetFlag(Keys::LadderInFlat, false);
    PickUpItem(R::Ladder, true);
}

void RocketryFlatManager::PickUpDeadBody() {
    // Both refusals come before the shadow fades, or it would disappear from under a body that
    // stays.
    if (Held(Common::DeadBody) || BriefcaseFull()) return;
    Tools::FadeOutSprite(kShadow);
    PickUpItem(Common::DeadBody, true);
}

void RocketryFlatManager::ClickBed() { Shout("flat.hit.bed"); }

void RocketryFlatManager::ClickTV() {
    Play(SoundFx::Switch1);
    // Read once, before the flag changes, so picture, sound and stored value all turn from the
    // same state: if it was on, the screen goes dark, the track stops and false is stored.
    const bool on = TVOn();
    if (Engine::GameObject* screen = TV.Get()) screen->SetActive(!on);
    if (on)
        StopTrack(MusicFx::TVEffect);
    else
        StartTrack(MusicFx::TVEffect, 1.0f, false);
    SetFlag(Keys::TVOn, !on);
}

void RocketryFlatManager::Back() {
    StopTrack(MusicFx::TVEffect);
    if (CaughtWithBody()) return;
    // Reached only if the body isn't what stops the player; a thrown body then ends the mission in
    // place of the trip to the street.
    if (Flag(Keys::DeadBodyThrown)) return GameController::Instance()->FinishMission();
    GoTo(Scenes::RocketryStreet, SoundFx::Elevator);
}
