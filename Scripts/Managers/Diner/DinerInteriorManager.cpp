/*
 * Runs the diner room: it rebuilds the scene from saved flags, animates the characters that are
 * present and answers taps, dialog triggers and dropped items. Start leads to RestoreSceneState,
 * which picks one of two layouts, the waitress at the bar or mopping the floor, and Update then
 * drives the bar waitress and the trucker only while they are in the room. Progress lives in
 * preference flags shared with the car park and the road, and three booleans hold this visit's
 * copies. Spilling the beer starts a timed chain, SpillBeer, StartCutScene, MiddleCallback and
 * TimePassedEnd, during which General::ActionsInactive stays set.
 */
#include "Scripts/Managers/Diner/DinerInteriorManager.h"

#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Diner.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysDiner.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Diner/DinerState.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(DinerInteriorManager);

namespace {

using Keys = PrefsKeysDiner;

constexpr const char* kWaitressSpot = "WaitressSpot";
constexpr const char* kWaitressCleaningSpot = "WaitressCleaningSpot";
constexpr const char* kTruckerSpot = "TruckerSpot";
constexpr const char* kBeerSpot = "BeerSpot";
constexpr const char* kJukeBoxOn = "JukeBoxOn";
constexpr const char* kWet = "Wet";
constexpr const char* kRedButton = "RedButton";
constexpr const char* kGreenButton = "GreenButton";
constexpr const char* kWaitressOptions = "waitress.options";
constexpr float kJukeBoxLevel = 0.5f;
constexpr float kCutSceneDelay = 2.0f;

using State = DinerState;
// A pointer to the static member function, so it is called like a plain function, from static and
// non-static methods alike.
constexpr auto PizzaBought = &State::PizzaBought;
DialogController* Dialogs() { return HUD::Instance()->dialogController.Get(); }
void TurnOff(Engine::GameObject* object) {
    if (object) object->SetActive(false);
}
// Gives null for an unset skeleton, which TurnOff accepts, so the two can be nested without a
// check in between.
Engine::GameObject* ObjectOf(const Engine::Ref<Engine::SkeletonAnimation>& skeleton) {
    return skeleton ? skeleton->gameObject() : nullptr;
}
void StopTalking(const Engine::Ref<Engine::SkeletonAnimation>& skeleton) {
    if (skeleton) skeleton->SetAnimation(1, "talk-stop", false);
}

}  // namespace

void DinerInteriorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("waitress", &DinerInteriorManager::waitress);
    t.Field("waitressCleaning", &DinerInteriorManager::waitressCleaning);
    t.Field("trucker", &DinerInteriorManager::trucker);
    t.Operation("ClickWaitress", &DinerInteriorManager::ClickWaitress);
    t.Operation("ClickTrucker", &DinerInteriorManager::ClickTrucker);
    t.Operation("ClickWaitressCleaning", &DinerInteriorManager::ClickWaitressCleaning);
    t.Operation("ClickBeer", &DinerInteriorManager::ClickBeer);
    t.Operation("ClickJukebox", &DinerInteriorManager::ClickJukebox);
    t.Operation("ClickCashRegister", &DinerInteriorManager::ClickCashRegister);
    t.Operation("ClickMicrophone", &DinerInteriorManager::ClickMicrophone);
    t.Operation("PickUpCash", &DinerInteriorManager::PickUpCash);
    t.Operation("ToParking", &DinerInteriorManager::ToParking);
    t.Operation("ShowWaitressOptions", &DinerInteriorManager::ShowWaitressOptions);
    t.Operation("ExitWaitressConversation", &DinerInteriorManager::ExitWaitressConversation);
    t.Operation("BuyBeer", &DinerInteriorManager::BuyBeer);
    t.Operation("BuyPizza", &DinerInteriorManager::BuyPizza);
    t.Operation("ShowTruckerOptions", &DinerInteriorManager::ShowTruckerOptions);
    t.Operation("ExitTruckerConversation", &DinerInteriorManager::ExitTruckerConversation);
    t.Operation("EndKeysDialog", &DinerInteriorManager::EndKeysDialog);
    // SpillBeer hands this same name to Invoke as a string, so a rename has to change both places.
    t.Operation("StartCutScene", &DinerInteriorManager::StartCutScene);
    t.Operation("MiddleCallback", &DinerInteriorManager::MiddleCallback);
    t.Operation("TimePassedEnd", &DinerInteriorManager::TimePassedEnd);
}

void DinerInteriorManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

void DinerInteriorManager::RestoreSceneState() {
    // The skeletons go into the character states first, because WatchCharacter below receives only
    // the state.
    waitressState_.skeleton = waitress;
    truckerState_.skeleton = trucker;
    // This copy keeps its value until MiddleCallback reads the flag again. SpillBeer sets the
    // saved flag earlier, so for a while the two differ on purpose: the waitress stays at the bar
    // until the time-passed panel swaps her.
    waitressCleaningPref = Flag(Keys::WaitressCleaning);
    if (waitressCleaningPref) {
        TurnOff(ObjectOf(waitress));
        Deactivate(kWaitressSpot);
    } else {
        // The beer on the floor and the mopping waitress belong to the other layout, so both are
        // put away until SpillBeer and MiddleCallback bring them out.
        HideItem(Diner::Beer);
        TurnOff(ObjectOf(waitressCleaning));
        Deactivate(kWaitressCleaningSpot);
        WatchCharacter(waitressState_);
    }
    jukeBoxOn = Flag(Keys::JukeBoxOn);
    if (jukeBoxOn) {
        LevelAmbience(MusicFx::HeavyMetal, kJukeBoxLevel, false);
    } else {
        if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(MusicFx::HeavyMetal);
        // The lit jukebox starts faded out so that StartJukeBox can fade it in.
        Tools::InitSpriteFadedOut(kJukeBoxOn);
    }
    // The car park sets this flag when it is entered with the music on the speaker, so the copy
    // taken here holds for the whole visit.
    truckerWokenUp = Flag(Keys::TruckerWokenUp);
    if (truckerWokenUp) {
        Deactivate(kWet);
        WatchCharacter(truckerState_);
    } else {
        Deactivate(kTruckerSpot);
        TurnOff(ObjectOf(trucker));
    }
    // Exactly one button stays visible: with the microphone open the red one is faded out and the
    // green one shows, with it closed the reverse.
    Tools::InitSpriteFadedOut(Flag(Keys::MicrophoneOpen) ? kRedButton : kGreenButton);
    // The cash's marker stays: the tips jar is still there to tap.
    if (Held(Diner::Cash)) Tools::InitSpriteFadedOut(Diner::Cash);
}

// The reset depends on cutScenePending_, so a hold on the taps that was placed by something else
// is left alone.
void DinerInteriorManager::OnDestroy() {
    BaseManager::OnDestroy();
    // A cut-scene cut short by leaving would otherwise leave every tap ignored for good.
    if (cutScenePending_) General::ActionsInactive = false;
}

void DinerInteriorManager::Update() {
    const float dt = Engine::Time::deltaTime();
    if (!waitressCleaningPref) {
        // Lip movement follows currentTalker, so clearing that string in ExitWaitressConversation
        // turns it off at the next Update.
        waitressState_.lipSync = currentTalker == Diner::Waitress;
        UpdateCharacter(waitressState_, dt);
    }
    if (truckerWokenUp) {
        truckerState_.lipSync = currentTalker == Diner::Trucker;
        UpdateCharacter(truckerState_, dt);
    }
}

// Taps.

void DinerInteriorManager::ClickWaitress() {
    if (FinishIfLost()) return;
    // Set before either branch, since both the first line and the options are spoken with the
    // waitress as the talker.
    currentTalker = Diner::Waitress;
    // The saved key is the CharacterTalked prefix joined to the character's name. The first tap
    // finds it unset, sets it and plays the opening line; later taps go straight to the options.
    const std::string talked = std::string(PrefsKeys::CharacterTalked) + Diner::Waitress;
    if (Tools::GetPrefBool(talked)) {
        ShowWaitressOptions();
        return;
    }
    Tools::SetPrefBool(talked, true);
    ShowDialog("hit.waitress");
}

void DinerInteriorManager::ClickTrucker() {
    if (FinishIfLost()) return;
    currentTalker = Diner::Trucker;
    // The base method takes the opening line and the option list together. The waitress chooses
    // between them in ClickWaitress instead, because her options pass through
    // WaitressOptionsRemoved.
    TriggerCharacterConversation(Diner::Trucker, "hit.trucker", "trucker.options");
}

void DinerInteriorManager::ClickWaitressCleaning() { Shout("waitress.cleaning.hit"); }

void DinerInteriorManager::ClickBeer() {
    Shout(waitressCleaningPref ? "beer.hit.floor.cleaning" : "beer.hit.floor");
}

void DinerInteriorManager::ClickJukebox() { Shout(Flag(Keys::JukeBoxOn) ? "jukbox.hit.on" : "jukbox.hit.off"); }

void DinerInteriorManager::ClickCashRegister() {
    Shout(waitressCleaningPref ? "register.closed" : "waitress.hit.register");
}

void DinerInteriorManager::ClickMicrophone() {
    // The copy is tested, not the saved flag, so the microphone stays out of reach until
    // MiddleCallback has really taken the waitress away from the bar.
    if (!waitressCleaningPref) {
        Shout("bartender.right.there");
        return;
    }
    const bool open = Flag(Keys::MicrophoneOpen);
    // Once open, the microphone cannot be closed before the trucker has woken: the music has to
    // reach the car park first.
    if (open && !Flag(Keys::TruckerWokenUp)) {
        Shout("leave.mic.open");
        return;
    }
    // Both fades and the flag written at the end work from the value read above, so the picture
    // and the saved state change together. Opening shows green and hides red; closing does the
    // opposite, and only opening adds progress.
    Tools::FadeInSprite(open ? kRedButton : kGreenButton, PrefsKeys::SceneElements);
    Tools::FadeOutSprite(open ? kGreenButton : kRedButton);
    if (!open) Tools::AddProgressPref(Keys::MicrophoneOpen, 1.0f);
    SoundsManager::PlayEffect(SoundFx::Switch2);
    SetFlag(Keys::MicrophoneOpen, !open);
}

void DinerInteriorManager::PickUpCash() {
    // The order matters: the waitress at the bar blocks the jar first. The second case can be
    // reached because the cash's marker stays tappable after the cash is taken.
    if (!waitressCleaningPref)
        Shout("bartender.right.there");
    else if (Held(Diner::Cash))
        Shout("already.have.cash");
    else
        PickUpItem(Diner::Cash, false);
}

void DinerInteriorManager::ToParking() {
    // Unpaid beer holds the player here, even ahead of a pending loss. Spilling the beer or giving
    // it back removes the item and with it this block.
    if (Held(Diner::Beer)) {
        ShowDialog("waitress.beer.pay");
        return;
    }
    // The loss test runs first, so a pending loss ends the mission even while the cut-scene is
    // holding the taps.
    if (FinishIfLost() || General::ActionsInactive) return;
    Tools::LoadScene(Scenes::DinerParking, SoundFx::Footsteps);
}

// Conversations.

std::vector<std::string> DinerInteriorManager::WaitressOptionsRemoved(bool truckerAwake) {
    // True only while none of the beer, jukebox, pizza or trucker steps has left a trace.
    const bool fresh = !Flag(Keys::BeerInFloor) && !Flag(Keys::JukeBoxOn) && !Flag(Keys::PizzaUsed) && !truckerAwake &&
                       !Held(Diner::Beer) && !Held(Diner::Pizza);
    if (fresh) return {"waitress.pavement.work", "waitress.buy.pizza", "waitress.options.4"};
    // Tested before the trucker, so a bought pizza hides "waitress.buy.pizza" even when he is
    // awake. That choice remains in one case only: the trucker is up and no pizza has been bought.
    // With the jukebox on and the trucker asleep, for example, the last return applies and leaves
    // it out.
    if (PizzaBought()) return {"waitress.options.1", "waitress.options.2", "waitress.buy.pizza"};
    if (truckerAwake) return {"waitress.options.1", "waitress.options.2", "waitress.options.4"};
    return {"waitress.options.1", "waitress.options.2", "waitress.buy.pizza"};
}

void DinerInteriorManager::ShowWaitressOptions() {
    if (DialogController* dialog = Dialogs()) dialog->ShowOptions(kWaitressOptions, WaitressOptionsRemoved(truckerWokenUp));
}

void DinerInteriorManager::ExitWaitressConversation() {
    currentTalker.clear();
    Engine::Input::SetMultiTouchEnabled(true);
    StopTalking(waitress);
}

void DinerInteriorManager::BuyBeer() {
    // Holding the beer is what makes ToParking ask for payment.
    HUD::Instance()->AddItem(Diner::Beer);
    ExitWaitressConversation();
}

void DinerInteriorManager::BuyPizza() {
    HUD::Instance()->AddItem(Diner::Pizza);
    ExitWaitressConversation();
}

void DinerInteriorManager::ShowTruckerOptions() {
    if (DialogController* dialog = Dialogs()) dialog->ShowOptions("trucker.options");
}

void DinerInteriorManager::ExitTruckerConversation() {
    currentTalker.clear();
    StopTalking(trucker);
}

// No loss test is needed here, as GiveKeysToTrucker records its loss before it shows the dialog.
void DinerInteriorManager::EndKeysDialog() { GameController::Instance()->FinishMission(); }

// Item use.

void DinerInteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // After a win, cash dropped on anything goes back to its place, before any pair is looked at.
    if (item1->itemName == Diner::Cash && Flag(PrefsKeys::Success)) {
        ReturnItem(Diner::Cash, true);
        return;
    }
    // Both names are reduced to one key, and the tests below run from top to bottom with the first
    // match deciding.
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Diner::Cash, Diner::TipsJar)) {
        if (PizzaBought())
            ReturnItem(Diner::Cash, true);
        else
            Shout("might.need.money");
    } else if (is(Diner::Cash, Diner::JukeBox)) {
        // An awake trucker is tested first, so the jukebox cannot be started again once he is up,
        // even though its flag was cleared on leaving the car park.
        if (truckerWokenUp)
            Shout("trucker.will.know");
        else if (Flag(Keys::JukeBoxOn))
            Shout("jukebox.already.on");
        else
            StartJukeBox();
    } else if (is(Diner::Cash, Diner::Waitress)) {
        if (PizzaBought())
            Tip();
        else
            ShowDialog("waitress.buy.pizza");
    } else if (is(Diner::Beer, Diner::Waitress)) {
        // Giving the beer back also lifts the block in ToParking.
        HUD::Instance()->RemoveItem(Diner::Beer);
        ShowDialog("waitress.return.beer");
    } else if (is(Diner::Trucker, Diner::Cash)) {
        Shout("give.trucker.money");
    } else if (is(Diner::Trucker, Diner::Keys)) {
        GiveKeysToTrucker();
    } else if (is(Diner::Beer, Diner::Floor)) {
        SpillBeer();
    } else {
        CombinationFailed();
    }
}

void DinerInteriorManager::StartJukeBox() {
    // The saved flag serves the car park and later visits, the copy serves this one. The cash is
    // not taken away here, so it can still go to the waitress or back to the jar.
    SetFlag(Keys::JukeBoxOn, true);
    jukeBoxOn = true;
    Tools::AddProgressPref(Keys::JukeBoxOn, 1.0f);
    Tools::FadeInSprite(kJukeBoxOn, PrefsKeys::SceneElements);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayMusic(MusicFx::HeavyMetal, true);
    Shout("trucker.will.wake.up");
}

void DinerInteriorManager::Tip() {
    ReturnItem(Diner::Cash, true);
    ShowDialog("waitress.tip");
}

void DinerInteriorManager::GiveKeysToTrucker() {
    // A loss already pending ends the mission; a second one must not overwrite it.
    if (FinishIfLost()) return;
    // With the body already in the hole, or the mission won, handing over the keys costs nothing
    // and only gives a hint.
    if (Flag(Keys::BodyInHole) || Flag(PrefsKeys::Success)) {
        Shout("put.keys.in.truck");
        return;
    }
    RecordLoss(6, false);
    ShowDialog("trucker.keys");
}

// The spilt beer and the time that passes while the waitress fetches her mop.

void DinerInteriorManager::SpillBeer() {
    // Taps are held before anything else happens, and cutScenePending_ marks the hold as this
    // manager's own so that OnDestroy can release it.
    General::ActionsInactive = true;
    cutScenePending_ = true;
    Tools::FadeInSprite(Diner::Beer, PrefsKeys::SceneElements);
    HUD::Instance()->RemoveItem(Diner::Beer);
    SoundsManager::PlayEffect(SoundFx::GlassTouch);
    // Only the saved flag changes here. The copy stays false, so the waitress goes on being
    // animated at the bar while she speaks her line.
    SetFlag(Keys::WaitressCleaning, true);
    ShowDialog("waitress.clean");
    SetFlag(Keys::BeerInFloor, true);
    Tools::SetObjectActive(kBeerSpot, PrefsKeys::Spotlights);
    Tools::AddProgressPref(Keys::BeerInFloor, 1.0f);
    Invoke("StartCutScene", kCutSceneDelay);
}

void DinerInteriorManager::StartCutScene() {
    // The first callback swaps the waitresses in the middle of the panel, the second gives the
    // taps back at its end.
    HUD::Instance()->ShowTimePassed("", Engine::Bind(this, &DinerInteriorManager::MiddleCallback),
                                    Engine::Bind(this, &DinerInteriorManager::TimePassedEnd), 1);
}

void DinerInteriorManager::MiddleCallback() {
    if (DialogController* dialog = Dialogs()) dialog->ClickEmpty();
    // From here Update leaves the bar waitress alone, and the microphone and the tips jar come
    // within reach.
    waitressCleaningPref = Flag(Keys::WaitressCleaning);
    TurnOff(ObjectOf(waitress));
    Deactivate(kWaitressSpot);
    if (Engine::GameObject* mopping = ObjectOf(waitressCleaning)) mopping->SetActive(true);
    Tools::SetObjectActive(kWaitressCleaningSpot, PrefsKeys::Spotlights);
}

void DinerInteriorManager::TimePassedEnd() {
    // Both are cleared together. If the room is destroyed before this runs, OnDestroy releases the
    // taps instead.
    General::ActionsInactive = false;
    cutScenePending_ = false;
}
