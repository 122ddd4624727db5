/*
 * Drives a square with three talking characters, a metal ball that must be oiled before gloves can
 * take it, and the fake vomit that clears the place. Saved flags decide what is shown, and
 * Keys::FakeVomitUsed is the main switch between the crowded and the empty square. Planting the
 * vomit starts a timed chain from PlantVomit through ThrowUp, CutScene and MiddleCallback to
 * TimePassedEnd, with player actions off from the first step to the last. The puking field links
 * that chain with the animation callback and Update.
 */
#include "Scripts/Managers/AmusementPark/AmusementParkHountedHouseExteriorManager.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/TrackEntry.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AmusementParkHountedHouseExteriorManager);

namespace {

constexpr const char* kDizzy = "DizzyMan";
constexpr const char* kMickey = "Mickey";
constexpr const char* kAttendant = "AttendantRide";
constexpr const char* kPuke = "Puke";
constexpr const char* kSuspended = "Suspended";

// The three leave together, with their markers (the attendant's is named apart).
void RemoveCharacters() {
    // Used on entry and in the middle of the cut scene alike, so both leave the same empty square.
    for (const char* who : {kDizzy, kMickey, kAttendant}) ChapterThreeManager::RemoveCharacter(who);
    if (Engine::GameObject* spot = Engine::GameObject::FindGlobal("AttendantSpot")) spot->SetActive(false);
}

}  // namespace

void AmusementParkHountedHouseExteriorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<AmusementParkManager>();
    t.Field("attendant", &AmusementParkHountedHouseExteriorManager::attendant);
    t.Field("dizzyMan", &AmusementParkHountedHouseExteriorManager::dizzyMan);
    t.Field("mickey", &AmusementParkHountedHouseExteriorManager::mickey);
    using M = AmusementParkHountedHouseExteriorManager;
    t.Operation("ClickDizzyMan", &M::ClickDizzyMan);
    t.Operation("ExitDizzyManConversation", &M::ExitDizzyManConversation);
    t.Operation("ClickMickey", &M::ClickMickey);
    t.Operation("ShowMickeyOptions", &M::ShowMickeyOptions);
    t.Operation("ExitMickeyConversation", &M::ExitMickeyConversation);
    t.Operation("ClickAttendant", &M::ClickAttendant);
    t.Operation("ShowWitchAttendantOptions", &M::ShowWitchAttendantOptions);
    t.Operation("ExitWitchAttendantConversation", &M::ExitWitchAttendantConversation);
    t.Operation("ClickController", &M::ClickController);
    t.Operation("PickUpBall", &M::PickUpBall);
    t.Operation("Back", &M::Back);
    t.Operation("ToHauntedHouse", &M::ToHauntedHouse);
    t.Operation("ToPad", &M::ToPad);
    t.Operation("AddPin", &M::AddPin);
    // ThrowUp, ShortCircuitEffect and CutScene are started through Invoke by these same strings,
    // so a rename has to reach both places.
    t.Operation("ThrowUp", &M::ThrowUp);
    t.Operation("ShortCircuitEffect", &M::ShortCircuitEffect);
    t.Operation("CutScene", &M::CutScene);
    t.Operation("MiddleCallback", &M::MiddleCallback);
    t.Operation("TimePassedEnd", &M::TimePassedEnd);
}

void AmusementParkHountedHouseExteriorManager::RestoreSceneState() {
    // The ball is off the cordon in three cases: painted and on the counter, held plain, or held
    // painted.
    if (Flag(Keys::MetallicBallPaintedOnCounter) || Held(AP::MetallicBall) || Held(AP::MetallicBallPainted))
        HideItem(AP::MetallicBall);
    Tools::InitSpriteFadedOut(AP::FakeVomit);
    // With the vomit used, the rest is skipped: the puke and the suspended sprite are not hidden,
    // and no skeleton is set up for characters that are gone.
    if (Flag(Keys::FakeVomitUsed)) {
        RemoveCharacters();
        return;
    }
    if (Engine::GameObject* puke = Engine::GameObject::FindGlobal(kPuke)) puke->SetActive(false);
    Tools::InitSpriteFadedOut(kSuspended);
    // Each RoomCharacter needs its skeleton before SetUpCharacter is called on it.
    attendantCharacter.skeleton = attendant;
    dizzyCharacter.skeleton = dizzyMan;
    mickeyCharacter.skeleton = mickey;
    SetUpCharacter(attendantCharacter, 2, 1);
    SetUpCharacter(dizzyCharacter, 2, 0);
    SetUpCharacter(mickeyCharacter, 3, 1);
    // The end of an animation with "puke" in its name ends the puking state; other animations that
    // complete on this skeleton leave it alone.
    if (Engine::SkeletonAnimation* s = dizzyMan.Get())
        s->onComplete.Subscribe(Engine::BindTo(this, [this](Engine::TrackEntry& entry) {
            if (entry.animationName().find("puke") != std::string::npos) puking = false;
        }));
}

void AmusementParkHountedHouseExteriorManager::Update() {
    // Once the puking is over there is nobody left to animate. The test also holds the characters
    // for the 0.45 s between PlantVomit setting the flag and ThrowUp setting puking.
    if (Flag(Keys::FakeVomitUsed) && !puking) return;
    const float dt = Engine::Time::deltaTime();
    AnimateCharacter(attendantCharacter, kAttendant, dt, false);
    AnimateCharacter(mickeyCharacter, kMickey, dt, false);
    // The dizzy man's usual animation must not run over the one ThrowUp started, so he alone is
    // skipped while the other two go on.
    dizzyCharacter.stopAnimation = puking;
    if (!puking) AnimateCharacter(dizzyCharacter, kDizzy, dt, false);
}

void AmusementParkHountedHouseExteriorManager::ClickDizzyMan() {
    currentTalker = kDizzy;
    dizzyCharacter.animating = false;
    ShowDialog("hit.dizzyman");
}

void AmusementParkHountedHouseExteriorManager::ExitDizzyManConversation() {
    EndConversation(dizzyCharacter);
    // Comes after EndConversation so that he ends up not animating, whatever that call leaves in
    // the field.
    dizzyCharacter.animating = false;
}

void AmusementParkHountedHouseExteriorManager::ClickMickey() {
    currentTalker = kMickey;
    // The flag is kept under the character's name. The first click gives the opening dialog, and
    // later clicks go straight to the options.
    const std::string talked = std::string(PrefsKeys::CharacterTalked) + kMickey;
    if (Flag(talked)) return ShowMickeyOptions();
    SetFlag(talked, true);
    ShowDialog("hit.mickey");
}

void AmusementParkHountedHouseExteriorManager::ShowMickeyOptions() {
    // Option 4 is offered until the pin has been given, option 1 from then on.
    if (DialogController* dialog = HUD::Instance()->dialogController.Get())
        dialog->ShowOptions("mickey.options", {Flag(Keys::MickeyGavePin) ? "mickey.option.1" : "mickey.option.4"});
}

void AmusementParkHountedHouseExteriorManager::ExitMickeyConversation() { EndConversation(mickeyCharacter); }

void AmusementParkHountedHouseExteriorManager::ClickAttendant() {
    TalkTo(kAttendant, "hit.witch.attendant", "witch.attendant.options");
}

void AmusementParkHountedHouseExteriorManager::ShowWitchAttendantOptions() {
    ShowOptions("witch.attendant.options");
}

void AmusementParkHountedHouseExteriorManager::ExitWitchAttendantConversation() { EndConversation(attendantCharacter); }

void AmusementParkHountedHouseExteriorManager::AddPin() {
    // The conversation ends whether or not a pin changes hands. After that the flag is tested
    // before AddItem, so a second pin is not added, and a failed add leaves the flag clear for
    // another try.
    ExitMickeyConversation();
    // The pin option goes only with a pin in the briefcase.
    if (Flag(Keys::MickeyGavePin) || !HUD::Instance()->AddItem(AP::Pin, true, true, false)) return;
    SetFlag(Keys::MickeyGavePin, true);
}

void AmusementParkHountedHouseExteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    // Must come before the other ball rules. The plain ball goes back when dropped on the cordon,
    // and after the win from any target; a painted one does not match and is refused further down.
    if (item == AP::MetallicBall && (Flag(PrefsKeys::Success) || target == AP::SecurityCordon))
        return ReturnItem(AP::MetallicBall, true);
    // For oil and gloves the cordon counts as the ball itself. The pliers below need the ball.
    const bool onBall = target == AP::MetallicBall || target == AP::SecurityCordon;
    if (item == AP::FakeVomit && (target == AP::DizzyMan || target == AP::AttendantRide || target == AP::Controller))
        return PlantVomit();
    if (onBall && item == AP::OilCanEmpty) return Shout("oil.can.empty");
    if (onBall && item == AP::OilCanFull) return OilBall();
    if (item == AP::MetallicBallPainted && target == AP::SecurityCordon) return Shout("remove.paint.first");
    // The non-slip gloves are the pair that takes the ball, once OilBall has set its flag. Plain
    // wool gloves fail either way and just get a different line after the oiling.
    if (onBall && item == AP::NonSlipWoolGloves) {
        if (!Flag(Keys::OilCanUsed)) return Shout("use.gloves.with.ball");
        PickUpItem(AP::MetallicBall, true);
        return;
    }
    if (item == AP::Pliers && target == AP::MetallicBall) return Shout("use.pliers.with.ball");
    if (onBall && item == AP::WoolGloves)
        return Shout(Flag(Keys::OilCanUsed) ? "use.gloves.with.ball.oiled" : "use.gloves.with.ball");
    // A weight dropped on anything but these three falls through to the chain.
    if (IsWeight(item)) {
        if (target == AP::Mickey) return Shout("try.to.kill.mickey");
        if (target == AP::DizzyMan) return Shout("try.to.kill.dizzy.man");
        if (target == AP::AttendantRide) return Shout("try.to.kill.guard");
    }
    RunChain(GetCombination(item1, item2), {
        {AP::Flyer, AP::Trashcan,
         [] { ThrowFlyer(); }},
    });
}

void AmusementParkHountedHouseExteriorManager::OilBall() {
    Play(SoundFx::Drop);
    SetProgressFlag(Keys::OilCanUsed, 1.0f);
    Exchange(AP::OilCanFull, AP::OilCanEmpty);
}

void AmusementParkHountedHouseExteriorManager::PlantVomit() {
    Play(SoundFx::Textile1);
    Tools::FadeInSprite(AP::FakeVomit, PrefsKeys::SceneElements);
    HUD::Instance()->RemoveItem(AP::FakeVomit);
    // Saved before the cut scene plays, so an entry from here on already builds the empty square.
    SetProgressFlag(Keys::FakeVomitUsed, 2.0f);
    // Stays on until TimePassedEnd. Each step has to lead to the next, or the player is left
    // unable to act.
    General::ActionsInactive = true;
    Invoke("ThrowUp", 0.45f);
}

// Both delays count from here: the short circuit comes at 0.7 s and the cut scene at 2.5 s, which
// is 1.15 s and 2.95 s after the vomit was planted.
void AmusementParkHountedHouseExteriorManager::ThrowUp() {
    puking = true;
    Play(SoundFx::Vomit);
    if (Engine::SkeletonAnimation* s = dizzyMan.Get()) s->SetAnimation(0, "puke", false);
    Invoke("ShortCircuitEffect", 0.7f);
    Invoke("CutScene", 2.5f);
}

void AmusementParkHountedHouseExteriorManager::ShortCircuitEffect() { Play(SoundFx::ShortCircuit); }

void AmusementParkHountedHouseExteriorManager::CutScene() {
    // The scene is swapped in the first callback and control is handed back in the second.
    ShowTimePassed(15, [this] { MiddleCallback(); }, [this] { TimePassedEnd(); }, 3);
}

// Brings the running scene to the state a later entry shows. Clearing puking here stops Update
// from animating the removed characters even if the animation has not completed.
void AmusementParkHountedHouseExteriorManager::MiddleCallback() {
    RemoveCharacters();
    Tools::SetObjectActive(kPuke, PrefsKeys::SceneElements);
    Tools::FadeOutSprite(AP::FakeVomit);
    Tools::FadeInSprite(kSuspended, PrefsKeys::SceneElements);
    puking = false;
}

void AmusementParkHountedHouseExteriorManager::TimePassedEnd() {
    General::ActionsInactive = false;
    Shout("vomit.end.comment");
}

void AmusementParkHountedHouseExteriorManager::ClickController() {
    Shout(Flag(Keys::FakeVomitUsed) ? "haunted.house.controllers.hit.vomit" : "haunted.house.controllers.hit");
}

// A click gives a line and never the ball; taking it goes through DoCombination with the gloves.
void AmusementParkHountedHouseExteriorManager::PickUpBall() {
    Shout(Flag(Keys::OilCanUsed) ? "hit.metallic.ball.oiled" : "hit.metallic.ball");
}

void AmusementParkHountedHouseExteriorManager::Back() {
    // A true result from LoseAtOnce cancels the walk to the next scene.
    if (Held(Common::DeadBody) && LoseAtOnce(7)) return;
    GoTo(Scenes::AmusementParkToss, SoundFx::Footsteps);
}

void AmusementParkHountedHouseExteriorManager::ToHauntedHouse() {
    GoThroughDoor(Scenes::AmusementParkHountedHouseInterior, SoundFx::Footsteps, MusicFx::AmusementParkAmbience);
}

void AmusementParkHountedHouseExteriorManager::ToPad() { GoTo(Scenes::AmusementParkPad, SoundFx::Footsteps); }
