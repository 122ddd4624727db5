/*
 * Runs the lounge scene, which shows one of three states chosen by CheckLost: lost, guests asleep
 * in the smoke, or the party going on. RestoreSceneState first loads the flags and fills people_,
 * then calls CheckLost, which relies on both. Taps on guests set characterTalking, which Update
 * turns into lip movement and ExitDancerConversation clears. Taking the drugs starts a timed chain
 * from GetDrugged to DoLose, during which drugging_ keeps the player in the room and makes
 * OnDestroy record the loss if the scene ends early.
 */
#include "Scripts/Managers/Mansion/MansionLoungeManager.h"

#include <vector>

#include "Engine/Random.h"
#include "Engine/Sequence.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Mansion.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Mansion/MansionState.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MansionLoungeManager);

namespace {

using Keys = PrefsKeysMansion;
using S = MansionState;

constexpr const char* kSleepingGuests = "SleepingGuests";
constexpr const char* kSleepDJ = "SleepDJ";
constexpr const char* kSleepDJNoGlasses = "SleepDJNoGlasses";
constexpr const char* kDancers = "Dancers";
constexpr const char* kKissingSpot = "KissingSpot";
// Idles per character ("idle-1" .. "idle-<n - 1>"); the second dancer only moves its lips.
constexpr std::array<int, 7> kIdles{3, 1, 4, 3, 3, 4, 3};
// Index of the kissing couple in kIdles, in people_ and in the skeleton list of RestoreSceneState.
// The three share one order, dancers 1 to 5, DJ, couple, so a change to one has to be made in the
// others.
constexpr size_t kCouple = 6;
constexpr float kPartyMusic = 1.0f;

}  // namespace

void MansionLoungeManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("wind1", &MansionLoungeManager::wind1);
    t.Field("wind2", &MansionLoungeManager::wind2);
    t.Field("windStairs1", &MansionLoungeManager::windStairs1);
    t.Field("windStairs2", &MansionLoungeManager::windStairs2);
    t.Field("dancer1", &MansionLoungeManager::dancer1);
    t.Field("dancer2", &MansionLoungeManager::dancer2);
    t.Field("dancer3", &MansionLoungeManager::dancer3);
    t.Field("dancer4", &MansionLoungeManager::dancer4);
    t.Field("dancer5", &MansionLoungeManager::dancer5);
    t.Field("dj", &MansionLoungeManager::dj);
    t.Field("kissingCouple", &MansionLoungeManager::kissingCouple);
    t.Field("smoke1", &MansionLoungeManager::smoke1);
    t.Field("smoke2", &MansionLoungeManager::smoke2);
    t.Operation("ClickSmokeMachine", &MansionLoungeManager::ClickSmokeMachine);
    t.Operation("PickUpMatches", &MansionLoungeManager::PickUpMatches);
    t.Operation("ToStairs", &MansionLoungeManager::ToStairs);
    t.Operation("ClickVentilation", &MansionLoungeManager::ClickVentilation);
    t.Operation("HitMistletoe", &MansionLoungeManager::HitMistletoe);
    t.Operation("ClickSleepingDJ", &MansionLoungeManager::ClickSleepingDJ);
    // This and the names handed to Invoke further down are plain strings, so a renamed method
    // needs its string changed as well.
    t.Operation("CheckLost", &MansionLoungeManager::CheckLost);
    t.Operation("ClickDancer1", &MansionLoungeManager::ClickDancer1);
    t.Operation("ClickDancer2", &MansionLoungeManager::ClickDancer2);
    t.Operation("ClickDancer3", &MansionLoungeManager::ClickDancer3);
    t.Operation("ClickDancer4", &MansionLoungeManager::ClickDancer4);
    t.Operation("ClickDancer5", &MansionLoungeManager::ClickDancer5);
    t.Operation("ClickDJ", &MansionLoungeManager::ClickDJ);
    t.Operation("PickUpCigarettes", &MansionLoungeManager::PickUpCigarettes);
    t.Operation("ShowDancer1Options", &MansionLoungeManager::ShowDancer1Options);
    t.Operation("ShowDancer3Options", &MansionLoungeManager::ShowDancer3Options);
    t.Operation("ShowDancer5Options", &MansionLoungeManager::ShowDancer5Options);
    t.Operation("ShowDJOptions", &MansionLoungeManager::ShowDJOptions);
    t.Operation("ShowGetDrugOptions", &MansionLoungeManager::ShowGetDrugOptions);
    t.Operation("GetDrugged", &MansionLoungeManager::GetDrugged);
    t.Operation("MiddleCallback", &MansionLoungeManager::MiddleCallback);
    t.Operation("TimePassedEnd", &MansionLoungeManager::TimePassedEnd);
    t.Operation("TriggerDruggedDialog", &MansionLoungeManager::TriggerDruggedDialog);
    t.Operation("DruggedLose", &MansionLoungeManager::DruggedLose);
    t.Operation("DrugShout", &MansionLoungeManager::DrugShout);
    t.Operation("DrugShout2", &MansionLoungeManager::DrugShout2);
    t.Operation("DoLose", &MansionLoungeManager::DoLose);
    t.Operation("ExitDancerConversation", &MansionLoungeManager::ExitDancerConversation);
}

void MansionLoungeManager::SetBlur(bool on) {
    if (Engine::GameObject* blur = HUD::Instance()->extraBlur.Get()) blur->SetActive(on);
}

void MansionLoungeManager::Start() {
    // The blur object belongs to the HUD and not to this manager, so its state is set explicitly
    // on entry instead of being assumed.
    SetBlur(false);
    gridManager = HUD::Instance()->gridManager;
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        sounds->VolumeDownAndDestroyAudio(ClipName(MusicFx::Progress));
        sounds->VolumeDownAndDestroyAudio(ClipName(MusicFx::Progress_2));
    }
    RestoreSceneState();
}

// Leaving in the middle of the drugs (the game quit) takes the panel and the blur along and keeps
// the loss: the drugs were taken.
void MansionLoungeManager::OnDestroy() {
    BaseManager::OnDestroy();
    // DoLose clears drugging_ before it records the loss, so after a chain that ran to its end
    // this returns and the loss is not recorded a second time.
    if (!drugging_) return;
    drugging_ = false;
    General::ActionsInactive = false;
    HUD* hud = HUD::Instance();
    hud->CloseTimePassed();
    SetBlur(false);
    S::RecordLoss(1);
}

void MansionLoungeManager::RestoreSceneState() {
    if (S::Held(Mansion::Matches)) HideItem(Mansion::Matches);
    // Kept in a field because CheckLost, Update and DoCombination read it later. The mistletoe
    // itself is hidden here until the flag is set.
    mistletoeUsed = S::Flag(Keys::MistletoeUsed);
    if (!mistletoeUsed) HideItem(Mansion::Mistletoe);
    if (S::Held(Mansion::Invitation)) Tools::InitSpriteFadedOut(Mansion::Invitation);
    S::StartVent(wind1, wind2, Keys::VentilationLounge, "salon-on");
    S::StartVent(windStairs1, windStairs2, Keys::VentilationStairs, "salon-on");
    const std::array<Engine::Ref<Engine::SkeletonAnimation>*, 7> skeletons{&dancer1, &dancer2, &dancer3, &dancer4,
                                                                          &dancer5, &dj, &kissingCouple};
    // Copies each skeleton into its slot with the idle count of the same index. A count of 3 gives
    // "idle-1" and "idle-2", while dancer 2's count of 1 gives none.
    for (size_t i = 0; i < people_.size(); ++i) {
        people_[i].skeleton = *skeletons[i];
        people_[i].idles = kIdles[i];
        people_[i].talkTrack = 1;
        people_[i].lipSync = false;
        // Dancer 2 (index 1) has no idles to watch. The couple is watched from CheckLost, and just
        // when it is really on show.
        if (i != 1 && i != kCouple) WatchCharacter(people_[i]);
    }
    // Hides one of the two sleeping DJ sprites: the one with glasses if they were already
    // collected, otherwise the one without.
    Tools::InitSpriteFadedOut(HasCollectible(CollectibleDudoVevare::Glasses) ? kSleepDJ : kSleepDJNoGlasses);
    // Has to come last: it uses mistletoeUsed and the couple's slot in people_, and it may
    // override the DJ sprite chosen just above.
    CheckLost();
}

// Puts the room into one of its three states. The order of the tests matters: a loss wins over the
// smoke, and the smoke wins over the party.
void MansionLoungeManager::CheckLost() {
    const std::vector<PoliceStep> police{{"Police1", 1.0f, false}, {"Police2", 1.0f, true}, {"Tape1", 1.0f, false},
                                         {"Tape2", 2.0f, false}};
    if (S::Flag(PrefsKeys::Lost)) {
        for (const char* group : {kSleepingGuests, kDancers}) S::Deactivate(group);
        if (Engine::GameObject* couple = S::ObjectOf(kissingCouple)) couple->SetActive(false);
        for (Engine::GameObject* cloud : {smoke1.Get(), smoke2.Get()})
            if (cloud) cloud->SetActive(false);
        // The base class is named because this class's own CheckLost hides the inherited one. The
        // lost room also passes the techno track along; the call further down passes just the
        // police steps.
        BaseManager::CheckLost(police, {MusicFx::Techno});
        return;
    }
    BaseManager::CheckLost(police);
    if (S::Flag(Keys::ThrowSmoke)) {
        Tools::ShoutOnlyOnce(Keys::LoungSleepShout, "lounge.sleep.shout");
        S::Deactivate(kDancers);
        // The tap spots are switched off one by one besides the Dancers group, so no sleeping
        // guest can still be talked to as a dancer.
        for (const char* spot : {"Dancer1Spot", "Dancer2Spot", "Dancer3Spot", "Dancer4Spot", "Dancer5Spot", "DJSpot",
                                 kKissingSpot})
            S::Deactivate(spot);
        if (Engine::GameObject* couple = S::ObjectOf(kissingCouple)) couple->SetActive(false);
        // After a win the smoke has cleared, so the clouds are switched off; before it they drift
        // over the sleepers.
        if (S::Flag(PrefsKeys::Success)) {
            for (Engine::GameObject* cloud : {smoke1.Get(), smoke2.Get()})
                if (cloud) cloud->SetActive(false);
        } else {
            S::Deactivate("TableLegOver");
            // The lower bounds differ, 6 and 4 seconds, which helps to keep the two clouds out of
            // step.
            StartSmoke(smoke1.Get(), 6);
            StartSmoke(smoke2.Get(), 4);
        }
        // With collectables off there are no glasses to find, so the DJ is shown without them
        // whatever RestoreSceneState chose.
        if (!CollectablesOn()) {
            Tools::SetObjectActive(kSleepDJNoGlasses, kSleepingGuests);
            Tools::FadeInSprite(kSleepDJNoGlasses, kSleepingGuests, 0.0f);
            Tools::InitSpriteFadedOut(kSleepDJ);
        }
        S::StopPartyMusic();
        return;
    }
    S::PartyMusic(kPartyMusic, true);
    S::Deactivate(kSleepingGuests);
    for (Engine::GameObject* cloud : {smoke1.Get(), smoke2.Get()})
        if (cloud) cloud->SetActive(false);
    // The couple stands in for the DJ and dancer 5 between the hanging of the mistletoe and the
    // use of the chloroform. With the mistletoe used and no chloroform yet, those two and their
    // spots go and the couple is watched; once ChloroformUsed is set, the next run of CheckLost
    // takes the other branch and brings them back.
    if (mistletoeUsed && !S::Flag(Keys::ChloroformUsed)) {
        for (auto* skeleton : {&dj, &dancer5})
            if (Engine::GameObject* o = S::ObjectOf(*skeleton)) o->SetActive(false);
        S::Deactivate("DJSpot");
        S::Deactivate("Dancer5Spot");
        WatchCharacter(people_[kCouple]);
    } else {
        Tools::InitSpriteFadedOut("TableDJ");
        if (Engine::GameObject* couple = S::ObjectOf(kissingCouple)) couple->SetActive(false);
        S::Deactivate(kKissingSpot);
    }
}

// Each cloud fades out, then in, and so on, the two out of step. The whole seconds are drawn once
// a visit: the loop is an endless sequence, so it never counts as work under way.
void MansionLoungeManager::StartSmoke(Engine::GameObject* cloud, int shortest) {
    auto* sprite = cloud ? cloud->GetComponent<Engine::SpriteRenderer>() : nullptr;
    // A cloud that is missing or has no sprite renderer is left alone.
    if (!sprite) return;
    const float out = static_cast<float>(Engine::Random::Range(shortest, 15));
    const float in = static_cast<float>(Engine::Random::Range(shortest, 15));
    Engine::Sequence drift = Engine::Tweens::NewSequence();
    // With 8 seconds drawn for out and 11 for in, the cloud fades to nothing in 8, returns in 11
    // and repeats every 19.
    drift.Append(Engine::Tweens::FadeSprite(sprite, 0.0f, out)).Append(Engine::Tweens::FadeSprite(sprite, 1.0f, in));
    drift.SetLoops(-1).SetTarget(gameObject());
}

void MansionLoungeManager::Update() {
    const float dt = Engine::Time::deltaTime();
    for (size_t i = 0; i < people_.size(); ++i) {
        // The couple's slot is left out until the mistletoe has been used.
        if (i == kCouple && !mistletoeUsed) continue;
        Engine::GameObject* o = S::ObjectOf(people_[i].skeleton);
        // Worked out again on every frame from the object's name, so clearing characterTalking is
        // enough to still the lips. With dancer 3 talking, people_[2] gets true and the others
        // false. This needs the name constants to equal the names of the skeleton objects.
        people_[i].lipSync = o && !characterTalking.empty() && o->name() == characterTalking;
        UpdateCharacter(people_[i], dt);
    }
}

// Scene operations.

void MansionLoungeManager::ClickSmokeMachine() { S::Shout("lounge.hit.smoke.machine"); }

void MansionLoungeManager::PickUpMatches() { PickUpItem(Mansion::Matches, true); }

void MansionLoungeManager::ToStairs() {
    // Both flags are tested, so the way out stays shut during the drugs even if something else
    // clears ActionsInactive in the meantime.
    if (!General::ActionsInactive && !drugging_) LoadScene(Scenes::MansionStairs, SoundFx::Footsteps);
}

void MansionLoungeManager::ClickVentilation() { S::VentRemark(Keys::VentilationLounge); }

void MansionLoungeManager::HitMistletoe() {
    S::Shout(S::Flag(Keys::ThrowSmoke) ? "lounge.hit.mistletoe.smoke" : "lounge.hit.mistletoe.no.smoke");
}

void MansionLoungeManager::ClickSleepingDJ() {
    // When FindCollectible returns false there is just a remark. When it returns true, the sprite
    // with glasses fades out as the one without fades in.
    if (!FindCollectible(CollectibleDudoVevare::Glasses)) return S::Shout("comment.dj.sleep.no.glasses");
    Tools::FadeOutSprite(kSleepDJ, 0.5f);
    Tools::FadeInSprite(kSleepDJNoGlasses, kSleepingGuests);
}

// The characters.

void MansionLoungeManager::Talk(const std::string& name, const std::string& dialog) {
    characterTalking = name;
    S::ShowDialog(dialog);
}

// The first tap on a character plays the opening dialog and later taps go straight to the menu.
// The flag is kept per character, its key being a common prefix plus the name: the first tap on
// dancer 3 shows "hit.dancer.3", the second calls ShowDancer3Options.
void MansionLoungeManager::TalkFirstOrMenu(const std::string& name, const std::string& dialog,
                                           void (MansionLoungeManager::*menu)()) {
    // Set before the branch, so the lips and the later clean-up find the right character whether a
    // dialog or a menu opens.
    characterTalking = name;
    const std::string talked = std::string(PrefsKeys::CharacterTalked) + name;
    if (S::Flag(talked)) return (this->*menu)();
    // Set before the dialog opens, so the opening counts as heard even if the talk is cut short.
    S::SetFlag(talked, true);
    S::ShowDialog(dialog);
}

void MansionLoungeManager::ClickDancer1() { Talk(Mansion::Dancer1, "hit.dancer.1"); }

void MansionLoungeManager::ClickDancer2() { Talk(Mansion::Dancer2, "hit.dancer.2"); }

void MansionLoungeManager::ClickDancer3() {
    TalkFirstOrMenu(Mansion::Dancer3, "hit.dancer.3", &MansionLoungeManager::ShowDancer3Options);
}

void MansionLoungeManager::ClickDancer4() { Talk(Mansion::Dancer4, "hit.dancer.4"); }

void MansionLoungeManager::ClickDancer5() {
    TalkFirstOrMenu(Mansion::Dancer5, "hit.dancer.5", &MansionLoungeManager::ShowDancer5Options);
}

void MansionLoungeManager::ClickDJ() { TalkFirstOrMenu(Mansion::DJ, "hit.dj", &MansionLoungeManager::ShowDJOptions); }

void MansionLoungeManager::PickUpCigarettes() {
    // Once the guests are asleep there is just a remark; while the party lasts, dancer 1 answers
    // instead.
    if (S::Flag(Keys::ThrowSmoke)) return S::Shout("lounge.hit.cigarettes");
    Talk(Mansion::Dancer1, "dialog.dancer.1.cigars");
}

void MansionLoungeManager::ShowDancer1Options() { S::ShowOptions("show.dancer.1.options"); }

void MansionLoungeManager::ShowDancer3Options() {
    S::ShowOptions("show.dancer.3.options",
                   {S::Flag(Keys::Drugged) ? "dialog.dancer.3.drugs" : "dialog.dancer.3.enjoy"});
}

void MansionLoungeManager::ShowDancer5Options() {
    S::ShowOptions("show.dancer.5.options",
                   {S::Flag(Keys::ChloroformUsed) ? "dialog.dancer.5.kiss" : "dialog.dancer.5.kiss.done"});
}

void MansionLoungeManager::ShowDJOptions() {
    S::ShowOptions("show.dj.options", {S::Flag(Keys::ChloroformUsed) ? "dialog.dj.kiss" : "dialog.dj.kiss.done"});
}

void MansionLoungeManager::ShowGetDrugOptions() { S::ShowOptions("show.dancer.3.options.drug"); }

void MansionLoungeManager::ExitDancerConversation() {
    // The name is copied first because the field is cleared on the next line, while the loop below
    // still needs to know who was talking.
    const std::string talking = characterTalking;
    characterTalking.clear();
    // Dancers 2 and 4 get no TalkStop; for them clearing the name, which ends the lip sync, is all
    // that happens.
    if (talking == Mansion::Dancer2 || talking == Mansion::Dancer4) return;
    for (auto& person : people_)
        if (Engine::GameObject* o = S::ObjectOf(person.skeleton); o && o->name() == talking)
            S::TalkStop(person.skeleton);
}

// The drugs: from here until the loss the player can neither leave nor act.

void MansionLoungeManager::GetDrugged() {
    // The flag and both locks are set before the panel opens, so from this point a scene that ends
    // early already counts as a loss in OnDestroy.
    S::SetFlag(Keys::Drugged, true);
    General::ActionsInactive = true;
    drugging_ = true;
    HUD::Instance()->ShowTimePassed(Tools::GetString("minutes_later", {"25"}),
                                    Engine::Bind(this, &MansionLoungeManager::MiddleCallback),
                                    Engine::Bind(this, &MansionLoungeManager::TimePassedEnd), 3);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->VolumeDownAndDestroyAudio(ClipName(MusicFx::Techno));
}

void MansionLoungeManager::MiddleCallback() {
    Achievements::Save(Achievements::NICE_JOURNEY);
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ClickEmpty();
    SetBlur(true);
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        // The drug track starts at 0 and is then raised smoothly to 1, taking the place of the
        // party track that GetDrugged faded away.
        sounds->PlayMusic(MusicFx::TechnoDrug, 0.0f, false);
        sounds->ChangeSmoothVolume(ClipName(MusicFx::TechnoDrug), 1.0f, 0.5f);
    }
}

// Unlike a plain time skip, this does not release the player: ActionsInactive stays set until
// DoLose.
void MansionLoungeManager::TimePassedEnd() { Invoke("TriggerDruggedDialog", 2.0f); }

void MansionLoungeManager::TriggerDruggedDialog() { S::ShowDialog("dialog.dancer.3.drugs.2"); }

void MansionLoungeManager::DruggedLose() {
    // The three delays run from the same moment and not one after another: thoughts at 1 and 4
    // seconds, the loss at 7, three seconds after the second thought.
    Invoke("DrugShout", 1.0f);
    Invoke("DrugShout2", 4.0f);
    Invoke("DoLose", 7.0f);
}

void MansionLoungeManager::DrugShout() { S::Shout("drug.thought.1"); }

void MansionLoungeManager::DrugShout2() { S::Shout("drug.thought.2"); }

void MansionLoungeManager::DoLose() {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(MusicFx::TechnoDrug);
    // Cleared before the loss is recorded and the mission finished, so that OnDestroy finds
    // nothing left to do.
    drugging_ = false;
    General::ActionsInactive = false;
    S::RecordLoss(1);
    GameController::Instance()->FinishMission();
}

// Item use.

void MansionLoungeManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    if (PutBackAfterWin(item1, {Mansion::Matches})) return;
    // Works with the plain item and object names instead of a combination key, which lets one
    // branch cover a whole list of targets through the among helper below.
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    auto among = [&target](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (target == n) return true;
        return false;
    };
    const bool mistletoe = item == Mansion::Mistletoe || item == Mansion::WoolMistletoe;
    if (item == Mansion::Matches && target == Mansion::LoungeTable) {
        ReturnItem(Mansion::Matches, true);
    } else if (mistletoe && among({Mansion::Railing, Mansion::DJ, Mansion::Dancer5})) {
        S::Shout("use.mistletoe.on.railing.downstairs");
    } else if (item == Mansion::Mistletoe && among({Mansion::Dancer1, Mansion::Dancer2, Mansion::Dancer3, Mansion::Dancer4})) {
        S::Shout("use.mistletoe.on.people");
    } else if (item == Mansion::Chloroform &&
               among({Mansion::Dancer1, Mansion::Dancer2, Mansion::Dancer3, Mansion::Dancer4, Mansion::Dancer5, Mansion::DJ})) {
        S::Shout("use.chloroform.on.people");
    } else if (item == Mansion::Chloroform && target == Mansion::Ventilation) {
        S::Shout("use.chloroform.on.ventilation");
    } else if (item == Mansion::Chloroform && target == Mansion::SmokeMachine) {
        // The order of these checks matters. A repeated use ends silently, before progress could
        // be added again; without the mistletoe the DJ is still at his place and the try is
        // refused; only then is the chloroform recorded.
        if (S::Flag(Keys::ChloroformUsed)) return;
        if (!mistletoeUsed) return S::Shout("dj.right.there");
        S::SetProgressFlag(Keys::ChloroformUsed, 2.0f);
        S::Shout("use.chloroform.on.smoke.machine");
    } else {
        CombinationFailed();
    }
}
