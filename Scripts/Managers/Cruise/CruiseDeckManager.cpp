/*
 * Runs the open deck, where the man and the woman each disappear on a saved flag of their own.
 * Pushing the man is a timed scene: PushMan holds the player's actions, records the kill and the
 * loss, and queues PlayScream and PlaySplash; PlaySplash then removes him and releases the
 * actions. Both exits go through Leave, which refuses during a cut scene and decides whether the
 * wind track plays on. The remaining pairs in DoCombination answer with a line or throw an item
 * into the sea.
 */
#include "Scripts/Managers/Cruise/CruiseDeckManager.h"

#include <vector>

#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseDeckManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr float kScreamAfter = 0.5f;
// Both delays count from the push, so the splash follows the scream by 1.5. This one also sets how
// long the actions are held, because PlaySplash releases them.
constexpr float kSplashAfter = 2.0f;

}  // namespace

void CruiseDeckManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("man", &CruiseDeckManager::man);
    t.Field("woman", &CruiseDeckManager::woman);
    t.Operation("ClickMan", &CruiseDeckManager::ClickMan);
    t.Operation("ClickWoman", &CruiseDeckManager::ClickWoman);
    t.Operation("ShowManOptions", &CruiseDeckManager::ShowManOptions);
    t.Operation("ExitManConversation", &CruiseDeckManager::ExitManConversation);
    t.Operation("ShowWomanOptions", &CruiseDeckManager::ShowWomanOptions);
    t.Operation("ExitWomanConversation", &CruiseDeckManager::ExitWomanConversation);
    t.Operation("PlayScream", &CruiseDeckManager::PlayScream);
    t.Operation("PlaySplash", &CruiseDeckManager::PlaySplash);
    t.Operation("ToBow", &CruiseDeckManager::ToBow);
    t.Operation("ToConciergeCorridor", &CruiseDeckManager::ToConciergeCorridor);
}

// The bow shares the wind.
void CruiseDeckManager::StartAmbience() { StartTrack(MusicFx::LoopWind1, 1.0f, false); }

void CruiseDeckManager::RestoreSceneState() {
    StartShimmer("Lights", "Light");
    if (Flag(Keys::WomanDeckLeft)) {
        RemoveCharacter(Cruise::Woman);
    } else {
        // The scene's skeleton has to be in the character before SetUpCharacter receives it. A
        // character whose flag is set is removed instead and never gets this far.
        womanCharacter.skeleton = woman;
        SetUpCharacter(womanCharacter, 3, 1);
    }
    if (Flag(Keys::ManDeckKilled)) {
        RemoveCharacter(Cruise::Man);
    } else {
        manCharacter.skeleton = man;
        SetUpCharacter(manCharacter, 3, 1);
    }
}

void CruiseDeckManager::Update() {
    const float dt = Engine::Time::deltaTime();
    if (!Flag(Keys::WomanDeckLeft)) AnimateCharacter(womanCharacter, Cruise::Woman, dt, false);
    // The flags are read on each update. PushMan sets ManDeckKilled at the push, so from the next
    // update on he is no longer animated here and the "kill" animation started there is left to
    // play.
    if (!Flag(Keys::ManDeckKilled)) AnimateCharacter(manCharacter, Cruise::Man, dt, false);
}

void CruiseDeckManager::ClickMan() { TalkTo(Cruise::Man, "hit.man", "show.man.options"); }
void CruiseDeckManager::ClickWoman() { TalkTo(Cruise::Woman, "hit.woman", "show.woman.options"); }

void CruiseDeckManager::ShowManOptions() {
    ShowOptions("show.man.options");
}

void CruiseDeckManager::ShowWomanOptions() {
    ShowOptions("show.woman.options");
}

void CruiseDeckManager::ExitManConversation() { EndConversation(manCharacter); }
void CruiseDeckManager::ExitWomanConversation() { EndConversation(womanCharacter); }

void CruiseDeckManager::DoCombination(GridItem* item1, Interactable* item2) {
    RunChain(GetCombination(item1, item2),
             {{Cruise::Spoon, Cruise::Man, [] { ShowDialog("use.spoon.on.man"); }},
              {Cruise::HeliumTank, Cruise::Man, [] { ShowDialog("use.tank.on.man"); }},
              {Cruise::SoundRecorder, Cruise::Sea, [this] { ThrowRecorder(); }},
              {Cruise::KeyCardFirstClass, Cruise::Sea, [] { Shout("should.return.first.class.key"); }},
              {Cruise::KeyCardThirdClass, Cruise::Sea, [this] { ThrowCard(); }},
              {Cruise::Spoon, Cruise::Woman, [] { Shout("i.have.limits"); }},
              {Cruise::Oar, Cruise::Man, [this] { PushMan(); }}});
}

// Only a won mission gets this far with the recorder (the pair is not one of the mission's own).
void CruiseDeckManager::ThrowRecorder() {
    if (!Flag(PrefsKeys::Success)) return Shout("does.not.work");
    HUD::Instance()->RemoveItem(Cruise::SoundRecorder);
    SoundsManager::PlayEffect(SoundFx::Splash);
    // The sea counts as a proper place for the recorder, so throwing it is recorded as a return.
    Tools::AddReturnProgressPref(Cruise::SoundRecorder);
    Shout("throw.sound.recorder.at.sea");
}

// Nothing is being put back into the room, so no put-back is pending either.
void CruiseDeckManager::ThrowCard() {
    if (ThirdClassCardNeeded()) return Shout("might.need");
    // The concierge's office reads this flag too: once it is set, the card is shown neither among
    // the blanks nor in the reader.
    SetFlag(Keys::ThrownKeyCardToSea, true);
    SoundsManager::PlayEffect(SoundFx::Splash);
    HUD::Instance()->RemoveItem(Cruise::KeyCardThirdClass);
    Tools::AddReturnProgressPref(Cruise::KeyCardThirdClass);
}

void CruiseDeckManager::PushMan() {
    if (Flag(PrefsKeys::Success)) return Shout("mission.almost.done");
    // The woman is a witness: as long as she stands at the railing the push is refused, and
    // nothing has been changed yet.
    if (!Flag(Keys::WomanDeckLeft)) return Shout("woman.right.there");
    // Paired with ReleaseActions in PlaySplash. Without that later call the player would stay
    // blocked after the fall.
    HoldActions();
    if (Engine::SkeletonAnimation* s = man.Get()) s->SetAnimation(0, "kill", false);
    // Invoke takes the method by name, so renaming PlaySplash or PlayScream means changing these
    // strings as well. The order of the two calls does not matter; the delays put the scream
    // first.
    Invoke("PlaySplash", kSplashAfter);
    Invoke("PlayScream", kScreamAfter);
    RecordKill("ManDeck");
    SoundsManager::PlayEffect(SoundFx::Hit1);
    RecordLoss(4, true);
    // Set at the push and not at the splash, so any later restore of the deck already finds him
    // gone.
    SetFlag(Keys::ManDeckKilled, true);
    // Only his spot goes now. The figure itself stays visible for the fall until PlaySplash hides
    // it.
    Show(std::string(Cruise::Man) + PrefsKeys::Spot, false);
}

void CruiseDeckManager::PlayScream() { SoundsManager::PlayEffect(SoundFx::Scream); }

// Second half of PushMan. The actions are released before the closing line is spoken, and from
// then on the hold no longer keeps the player on the deck.
void CruiseDeckManager::PlaySplash() {
    Show(Cruise::Man, false);
    SoundsManager::PlayEffect(SoundFx::Splash);
    ReleaseActions();
    Shout("comment.afer.pushing.deck.man");
}

// The wind goes on only when keepWind is true and the mission is not lost. In the other cases it
// is stopped before the scene changes, since nothing here could stop it afterwards.
void CruiseDeckManager::Leave(const std::string& scene, bool keepWind) {
    if (InCutScene()) return;
    // the police scene plays to no wind
    if (!keepWind || Flag(PrefsKeys::Lost)) StopTrack(MusicFx::LoopWind1);
    GoTo(scene, SoundFx::Footsteps);
}

void CruiseDeckManager::ToBow() { Leave(Scenes::CruiseSharksSuperior, true); }
void CruiseDeckManager::ToConciergeCorridor() { Leave(Scenes::CruiseConciergeCorridor, false); }
