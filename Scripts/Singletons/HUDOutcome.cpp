/*
 * Carries the HUD through the end of a mission: the police panel after a loss, the roll-back that
 * follows it, the exit-mission button and the panel that covers passing time. ClickRedPanel
 * accepts a loss and picks a Restart method by the current mission's name. That method reads the
 * stored loss key, resets the mission's flags, corrects the briefcase through a short-lived
 * Briefcase object and loads a room. State is split between HUD members, which guard the panels
 * while they show, and stored prefs, which hold the mission's facts. Delays run as routines and
 * fades as tweens, so several steps finish after the method that began them has returned.
 */
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Button.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Text.h"
#include "Engine/Tweens.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Airport.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Items/Swamp.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAirport.h"
#include "Scripts/Constants/Prefs/PrefsKeysAmusementPark.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Prefs/PrefsKeysDiner.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeysSwamp.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/MusicFx.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Prefs.h"
#include "Zeph/PrefsTransaction.h"

namespace {

using Engine::GameObject;
using Engine::Tweens;

constexpr float kContinueDelay = 3.0f;  // from the end of the police scene to the continue text
constexpr float kContinueFade = 0.5f;
constexpr float kHideDelay = 0.25f;  // from the click to the panel going
constexpr float kExitFade = 0.5f;
constexpr float kTimePassedFade = 2.0f;
// Shared by the fade-in and the fade-out of the exit button, so that either one can kill the other
// before it starts.
constexpr const char* kFinishTweenId = "TweenFinishMission";

// The same key leads to different roll-backs in different missions: kLost4 opens the haunted house
// in the amusement park, but takes an item away in the sky tower.
const std::string kLost1 = "mission.lost.1";
const std::string kLost2 = "mission.lost.2";
const std::string kLost3 = "mission.lost.3";
const std::string kLost4 = "mission.lost.4";
const std::string kLost5 = "mission.lost.5";
const std::string kLost6 = "mission.lost.6";
const std::string kLost7 = "mission.lost.7";
const std::string kLost8 = "mission.lost.8";
const std::string kLost9 = "mission.lost.9";

// Takes addresses because an initializer list of strings would copy each one just to compare it.
bool OneOf(const std::string& key, std::initializer_list<const std::string*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const std::string* k) { return *k == key; });
}

// Stores false and keeps the key. Where a restart wants the entry itself gone, it calls
// DeletePrefsKey instead.
void ClearFlags(std::initializer_list<const char*> keys) {
    for (const char* key : keys) Tools::SetPrefBool(key, false);
}

// Gives null both for an unset reference and for an object without an image, so callers need a
// single test.
Engine::Image* ImageOf(const Engine::Ref<GameObject>& object) {
    return object ? object->GetComponent<Engine::Image>() : nullptr;
}

// Logs only when the object is there but lacks its group. An unset reference gives null in
// silence.
Engine::CanvasGroup* GroupOf(const Engine::Ref<GameObject>& object) {
    Engine::CanvasGroup* group = object ? object->GetComponent<Engine::CanvasGroup>() : nullptr;
    if (object && !group) Engine::Debug::LogMiss("canvas group", object->name());
    return group;
}

void SetActive(const Engine::Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// The stored loss key of the mission, read before a restart changes anything; Lost and LostKey go.
std::string TakeLostKey(bool clear = true) {
    std::string key = Tools::GetPrefString(PrefsKeys::LostKey, "");
    // With clear set to false this is a plain read, and the caller has to call again to clear the
    // loss. RestartAirportMission works that way.
    if (clear) {
        Tools::SetPrefBool(PrefsKeys::Lost, false);
        Tools::SetPrefString(PrefsKeys::LostKey, "");
    }
    return key;
}

// What a restart does to the briefcase. Items are taken at once and given back at the end, so
// the room that what it takes frees is there for what it returns. A give-back is never refused
// for want of room: it is what the mission took (often the body), and a refusal would lose it for
// good. The briefcase may then hold more than its capacity until the player uses something up;
// new pick-ups wait for that.
class Briefcase {
public:
    // Keeps a reference to the HUD, so it must not outlive it. The restarts use it as a local or a
    // temporary.
    explicit Briefcase(HUD& hud) : hud_(hud) {}
    // A copy would carry the same queue, and its items could be handed back twice.
    Briefcase(const Briefcase&) = delete;
    Briefcase& operator=(const Briefcase&) = delete;

    // An item waiting in the queue counts as held, so later steps of a restart see the briefcase
    // as it will be after Return.
    bool Holds(const std::string& item) const { return ItemsManager::ContainsItem(item) || Queued(item); }

    // Also drops the item from the queue, so the last call wins: GiveBack then Take leaves nothing
    // to return, while Take then GiveBack returns one. It does not ask first whether the item is
    // held.
    void Take(const std::string& item) {
        returns_.erase(std::remove(returns_.begin(), returns_.end(), item), returns_.end());
        hud_.RemoveItem(item);
    }

    // Only queues the item, and nothing reaches the briefcase until Return runs. Asking twice for
    // the same item, or for one already held, queues no duplicate.
    void GiveBack(const std::string& item) {
        if (!Holds(item)) returns_.push_back(item);
    }

    // Must be called by hand after the last Take and GiveBack, as no destructor does it. The queue
    // is emptied before the loop, so a second call adds nothing.
    void Return() {
        // Straight into the grid: a give-back is never refused for a full briefcase, or the item
        // would be lost for good.
        for (const std::string& item : std::exchange(returns_, {})) {
            hud_.UpdateMouseText("");
            // With no grid to show the item in, it goes straight to the stored items.
            if (hud_.gridManager)
                hud_.gridManager->AddItem(item);
            else
                ItemsManager::SaveItem(item);
        }
    }

private:
    bool Queued(const std::string& item) const {
        return std::find(returns_.begin(), returns_.end(), item) != returns_.end();
    }

    HUD& hud_;
    std::vector<std::string> returns_;
};

}  // namespace

// Pairs text names with member functions. The strings are independent of the C++ names, so
// renaming a method leaves its registered name as it was unless both are changed.
void HUD::DescribeOutcome(Engine::TypeInfo& t) {
    t.Operation("ActivateRedPanel", &HUD::ActivateRedPanel);
    t.Operation("ShowRedPanel", &HUD::ShowRedPanel);
    t.Operation("ClickRedPanel", &HUD::ClickRedPanel);
    t.Operation("HideRedPanel", &HUD::HideRedPanel);
    t.Operation("HideContinueText", &HUD::HideContinueText);
    t.Operation("DoShowContinueText", &HUD::DoShowContinueText);
    t.Operation("ShowContinueText", &HUD::ShowContinueText);
    t.Operation("Hide", &HUD::Hide);
    t.Operation("ShowFinishMission", &HUD::ShowFinishMission);
    t.Operation("SaveFinishMission", &HUD::SaveFinishMission);
    t.Operation("HideFinishMission", &HUD::HideFinishMission);
    t.Operation("ClickFinishMission", &HUD::ClickFinishMission);
    t.Operation("SetTimePassedText", &HUD::SetTimePassedText);
}

// ---- the police panel ----

void HUD::ActivateRedPanel() {
    ShowingLost = true;
    // Arms ClickRedPanel for the new loss; while this is true a click is ignored.
    restartingMission = false;
    // The last loss left the backdrop transparent; every loss shows it whole.
    if (Engine::Image* image = ImageOf(redPanel)) image->color.a = 1.0f;
    SetActive(redPanel, true);
}

// Works only while the police flag is stored. ClickRedPanel clears that flag, so a call that
// arrives after the click does not bring the panel back.
void HUD::ShowRedPanel() {
    if (!Tools::GetPrefBool(PrefsKeys::ProcessingPolice)) return;
    if (Engine::Image* image = ImageOf(redPanel)) image->color.a = 1.0f;
    SetActive(redPanel, true);
    // One continue text per panel, even when the police scene ends twice.
    StopRoutine(redPanelRoutine);
    // The handle is kept so that a click, or Hide, can stop the text before its delay is over.
    redPanelRoutine = StartRoutine(ShowContinueText());
}

Engine::Routine HUD::ShowContinueText() {
    co_await Engine::WaitForSeconds(kContinueDelay);
    DoShowContinueText();
}

// The panel is switched on before its group is looked up, so without a canvas group the text still
// appears, just without a fade.
void HUD::DoShowContinueText() {
    SetActive(continuePanel, true);
    if (Engine::CanvasGroup* group = GroupOf(continuePanel)) Tweens::FadeCanvasGroup(group, 1.0f, kContinueFade);
}

// The alpha is taken down to zero although the panel is already off, which gives the next
// DoShowContinueText a transparent start to fade in from.
void HUD::HideContinueText() {
    SetActive(continuePanel, false);
    if (Engine::CanvasGroup* group = GroupOf(continuePanel)) Tweens::FadeCanvasGroup(group, 0.0f, kContinueFade);
}

// Drops both loss flags together with the visuals. ClickRedPanel reaches this through Hide, a
// short delay after the restart has been set off.
void HUD::HideRedPanel() {
    if (Engine::Image* image = ImageOf(redPanel)) image->color.a = 0.0f;
    ShowingLost = false;
    restartingMission = false;
    SetActive(redPanel, false);
    HideContinueText();
}

void HUD::ClickRedPanel() {
    // One restart per loss: a second one would read the cleared loss key and undo the first.
    if (FadingScene || restartingMission) return;
    restartingMission = true;
    // Accepted before the continue text shows: it never will.
    StopRoutine(redPanelRoutine);

    // Existing may give null, in which case there are no sounds to stop.
    if (SoundsManager* sounds = SoundsManager::Existing()) {
        sounds->DestroyAudioSource(SoundFx::PoliceRadio1);
        sounds->DestroyAudioSource(SoundFx::PoliceRadio2);
        sounds->DestroyAudioSource(MusicFx::Thriller1);
        sounds->DestroyAudioSource(MusicFx::Thriller2);
    }
    HideFinishMission();
    // Stays true until Hide runs HideRedPanel, so the HUD still counts as showing a loss while the
    // restart is under way.
    ShowingLost = true;
    if (dialogController) dialogController->HideDialog();
    General::ActionsInactive = false;
    // ShowRedPanel tests this flag, so from here on it leaves the panel alone.
    Tools::SetPrefBool(PrefsKeys::ProcessingPolice, false);

    // The roll-back is all stored or none of it: a half-cleared loss could not be restarted again.
    Zeph::PrefsTransaction together;
    // Copied once, before the loop. The loop does not stop at a match, so a name read afresh on
    // each pass could match a second row if a restart changed it.
    const std::string mission = Tools::GetCurrentMission();
    using Restart = void (HUD::*)();
    // A new mission needs a row here to be restarted. A name without a row rolls nothing back, yet
    // the panel still closes.
    static const std::pair<const char*, Restart> kRestarts[] = {
        {Missions::Mansion, &HUD::RestartMansionMission},
        {Missions::NationalPark, &HUD::RestartNationalParkMission},
        {Missions::AmusementPark, &HUD::RestartAmusementParkMission},
        {Missions::SkyTower, &HUD::RestartSkyTowerMission},
        {Missions::Cemetery, &HUD::RestartCementeryMission},
        {Missions::Mine, &HUD::RestartMineMission},
        {Missions::OilStation, &HUD::RestartOilStationMission},
        {Missions::Swamp, &HUD::RestartSwampMission},
        {Missions::Diner, &HUD::RestartDinerMission},
        {Missions::Rocketry, &HUD::RestartRocketryMission},
        {Missions::Airport, &HUD::RestartAirportMission},
        {Missions::Bank, &HUD::RestartBankMission},
        {Missions::Cruise, &HUD::RestartCruiseMission},
    };
    for (const auto& [name, restart] : kRestarts)
        if (mission == name) (this->*restart)();

    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSources();
    // Hide waits first, so this method returns, and the transaction ends, before the panel goes.
    StartRoutine(Hide());
}

Engine::Routine HUD::Hide() {
    co_await Engine::WaitForSeconds(kHideDelay);
    StopRoutine(redPanelRoutine);
    HideRedPanel();
}

// ---- the restarts: each rolls its mission back and loads the room the player starts over in ----

void HUD::RestartOilStationMission() {
    // The key is cleared but not used: whatever the loss was, the player starts over on the
    // platform.
    TakeLostKey();
    ClearFlags({PrefsKeysOileStation::DeadBodyInOcean, PrefsKeysOileStation::DeadBodyInBarrelOcean,
                PrefsKeysOileStation::BarrelInOcean});
    // A temporary is enough here because nothing is given back, so no Return is needed.
    Briefcase(*this).Take(Common::DeadBody);
    ShowInterstitialAndLoadScene(Scenes::OilStationPlatform);
}

void HUD::RestartSwampMission() {
    TakeLostKey();
    ClearFlags({PrefsKeysSwamp::DeadBodyThrown, PrefsKeysSwamp::BodyInFire, PrefsKeysSwamp::ClothesBurnt});
    Briefcase(*this).Take(Swamp::Clothes);
    ShowInterstitialAndLoadScene(Scenes::SwampCabin);
    // Return progress is kept under the item's own name. The clothes were taken above, so their
    // entry goes with them.
    Tools::RemoveReturnProgressPref(Swamp::Clothes);
}

// The same roll-back serves any loss: the body leaves the briefcase, the places it could lie in
// are reset and the truck's back door is shut.
void HUD::RestartDinerMission() {
    TakeLostKey();
    Briefcase(*this).Take(Common::DeadBody);
    ClearFlags({PrefsKeysDiner::DeadBodyInTrashcan, PrefsKeysDiner::BodyInHole, PrefsKeysDiner::TruckBackDoorOpen});
    ShowInterstitialAndLoadScene(Scenes::DinerParking);
}

void HUD::RestartCementeryMission() {
    using P = PrefsKeysCemetery;
    const std::string k = TakeLostKey();
    Briefcase briefcase(*this);
    if (k == kLost5) briefcase.GiveBack(Cemetery::PointedBar);
    // GardnerDead must be read here, because it is cleared near the end of this method.
    if (Tools::GetPrefBool(P::GardnerDead) && k == kLost1) briefcase.GiveBack(Cemetery::PointedBar);
    // Here the body disappears from wherever it was. A player who lost with kLost1 while carrying
    // the bin with the body in it ends up with the empty bin and no body.
    if (k != kLost3 && k != kLost5) {
        ClearFlags({P::DeadBodyInTrashcan, P::DeadBodyInCoffin});
        briefcase.Take(Common::DeadBody);
        if (briefcase.Holds(Cemetery::DeadBodyTrashcan)) {
            briefcase.Take(Cemetery::DeadBodyTrashcan);
            briefcase.GiveBack(Cemetery::GarbageBin);
        }
    }
    // The opposite case: the body is kept. Body and bin in hand become the one item
    // DeadBodyTrashcan, and the flag is set to match it.
    if (k == kLost3 && briefcase.Holds(Common::DeadBody)) {
        briefcase.Take(Common::DeadBody);
        if (briefcase.Holds(Cemetery::GarbageBin)) {
            Tools::SetPrefBool(P::DeadBodyInTrashcan, true);
            briefcase.Take(Cemetery::GarbageBin);
            briefcase.GiveBack(Cemetery::DeadBodyTrashcan);
        } else {
            // Without the bin in hand no second bin appears: the body goes back to the mausoleum.
            ClearFlags({P::DeadBodyInTrashcan, P::DeadBodyInCoffin});
        }
    }
    // Comes after the last branch, so what was queued above reaches the briefcase before the room
    // loads.
    briefcase.Return();
    ClearFlags({P::CoffinOpen, P::GardnerDead});
    ShowInterstitialAndLoadScene(Scenes::CemeteryReception);
}

void HUD::RestartAirportMission() {
    using P = PrefsKeysAirport;
    // Reads the key without clearing it; the second TakeLostKey call near the end does that.
    const std::string k = TakeLostKey(false);
    Briefcase briefcase(*this);
    // After kLost4, kLost5 or kLost6 the baggage stays as the player left it. Any other loss
    // resets stickers, positions and bags together, so that the flags and the briefcase agree.
    if (!OneOf(k, {&kLost4, &kLost5, &kLost6})) {
        ClearFlags({P::BrownBaggageStickersRemoved, P::LightBlueBaggageStickersRemoved,
                    P::LightBrownBaggageStickersRemoved, P::RedBaggageStickersRemoved, P::SwitchDone});
        for (const char* key : {P::PositionBag1, P::PositionBag2, P::PositionBag3, P::PositionBag4})
            Tools::DeletePrefsKey(key);
        // Bags with and without stickers are separate items, so both forms have to be listed. A
        // new bag must be added here in each form it can take.
        for (const char* bag : {Airport::RedBaggage, Airport::RedBaggageNoStickers, Airport::LightBrownBaggage,
                                Airport::LightBrownBaggageNoStickers, Airport::GreenBaggage, Airport::BlueBaggage,
                                Airport::LightBlueBaggage, Airport::BrownBaggage,
                                Airport::LightBlueBaggageNoStickers, Airport::BrownBaggageNoStickers})
            briefcase.Take(bag);
    }
    Tools::SetPrefBool(P::DeadBodyUsed, false);
    briefcase.Take(Common::DeadBody);
    Tools::SetPrefBool(P::DeadBodyInTrashcan, false);
    // Called for its clearing alone; the key was already used above.
    TakeLostKey();
    ShowInterstitialAndLoadScene(Scenes::AirportExterior);
}

void HUD::RestartMineMission() {
    using P = PrefsKeysMine;
    const std::string k = TakeLostKey();
    Briefcase briefcase(*this);
    // The mallet is taken only after this loss. After others the player keeps it.
    if (k == kLost6) briefcase.Take(Mine::Mallet);
    // The boss lives again, so the map no longer shows him dead.
    if (k == kLost7) Tools::SetPrefBool(P::PolaroidBossKilled, false);
    // Closing the trunk earns its return extra only when it stood open.
    const bool trunkWasOpen = Tools::GetPrefBool(P::TrunkOpen);
    Tools::SetPrefBool(P::TrunkOpen, false);
    // The value was read before the flag was cleared. A trunk that stood open adds the extra once;
    // the next restart reads false and adds nothing.
    if (trunkWasOpen) Tools::AddReturnProgressPref(P::TrunkOpen);
    ClearFlags({P::MinerKilled, P::BossKilled});
    briefcase.Take(Common::DeadBody);
    // The stored node must go back along with the room, since the player starts over in the
    // parking.
    Tools::SetPrefInt(P::CurrentNode, 0);
    ShowInterstitialAndLoadScene(Scenes::MineParking);
}

void HUD::RestartNationalParkMission() {
    using P = PrefsKeysNationalPark;
    const std::string k = TakeLostKey();
    // The entry is deleted, not set to false, unlike the flags on the next line.
    Tools::DeletePrefsKey(P::DeadBodyInGeyser);
    ClearFlags({P::DeadBodyInRiver, P::RangerKilled, P::BackpackRocksThrown});
    // A text entry with no value: every later read gives the reader's default.
    Zeph::Prefs::Set(Tools::GetCurrentMission(), P::DeadBodyBackPackInGeyser, Zeph::Value{});
    Zeph::Prefs::Save();

    // The room for any loss that no branch below claims.
    std::string scene = Scenes::NationalParkEntrance;
    Briefcase briefcase(*this);
    // Only the room changes: the body, if carried, stays in the briefcase.
    if (k == kLost3) {
        scene = Scenes::NationalParkCamp;
    } else if (OneOf(k, {&kLost4, &kLost5})) {
        // The body comes back from the geyser: no canoe holds it. Elsewhere the canoe's flags
        // stay, so a body riding in it is never lost by the restart.
        ClearFlags({P::BodyBackpackInCanoe, P::BodyBackpackRocksInCanoe, P::BodyInCanoe});
        // The loaded backpack is split into its parts. Whoever held BackpackRocks ends up with the
        // body, the backpack and the rocks as three items; a part already in hand is not doubled.
        briefcase.GiveBack(Common::DeadBody);
        briefcase.Take(NationalPark::BackpackRocks);
        briefcase.GiveBack(NationalPark::Backpack);
        briefcase.GiveBack(NationalPark::Rocks);
        scene = Scenes::NationalParkCamp;
    } else if (OneOf(k, {&kLost1, &kLost2})) {
        briefcase.Take(Common::DeadBody);
        // The body was just taken as an item of its own, but it may be packed instead. Either
        // packed form is swapped for its contents without the body: the backpack, plus the rocks
        // if they were inside.
        if (briefcase.Holds(NationalPark::DeadBodyBackpack)) {
            briefcase.Take(NationalPark::DeadBodyBackpack);
            briefcase.GiveBack(NationalPark::Backpack);
        } else if (briefcase.Holds(NationalPark::DeadBodyBackpackRocks)) {
            briefcase.Take(NationalPark::DeadBodyBackpackRocks);
            briefcase.GiveBack(NationalPark::Backpack);
            briefcase.GiveBack(NationalPark::Rocks);
        }
        // The body lies on the bank again, whatever raft it rode before.
        ClearFlags({P::DeadBodyUsed, P::BodyInRaftFront, P::BodyInRaftHidden, P::RaftInLake, P::PickedBodyFromRaft});
        scene = Scenes::NationalParkRiver;
    } else {
        briefcase.Take(Common::DeadBody);
    }
    briefcase.Return();
    ShowInterstitialAndLoadScene(scene);
}

// The loss key is cleared unread, as the stairs are the start after any loss.
void HUD::RestartMansionMission() {
    using P = PrefsKeysMansion;
    TakeLostKey();
    ClearFlags({P::ChefKilledNeedle, P::ChefKilled});
    Briefcase(*this).Take(Common::DeadBody);
    ClearFlags({P::ThrowSmoke, P::ClockAnimation});
    // The smoke's step out first: the clock shows the progress without it.
    Tools::RemoveMissionProgressPref(P::ThrowSmoke);
    Tools::UpdateClock();
    ShowInterstitialAndLoadScene(Scenes::MansionStairs);
}

void HUD::RestartSkyTowerMission() {
    using P = PrefsKeysSkyTower;
    const std::string k = TakeLostKey();
    std::string scene = Scenes::SkyTowerStreetEntrance;
    Briefcase briefcase(*this);
    // Done for any loss. Where the body is still needed, a branch below brings it back in another
    // form, as the wheelchair item.
    briefcase.Take(Common::DeadBody);
    Tools::SetPrefBool(P::GuardKilled, false);
    // Only kLost8 empties the wheelchair. After other losses an occupied one is left as it is.
    if (briefcase.Holds(SkyTower::WheelchairBody) && k == kLost8) {
        briefcase.Take(SkyTower::WheelchairBody);
        briefcase.GiveBack(SkyTower::Wheelchair);
    }
    ClearFlags({P::DeadBodySimulatedFailed, P::DeadBodyThrown, P::ShownFarAway});

    // The body goes back into the wheelchair, with the sunglasses on.
    auto bodyInWheelchair = [&briefcase] {
        // Swaps two items for one: sunglasses and wheelchair go, and WheelchairBodyGlasses is
        // queued. The swap is complete only once Return has run below.
        Tools::SetPrefBool(P::DeadBodyInBungee, false);
        briefcase.Take(SkyTower::Sunglasses);
        briefcase.Take(SkyTower::Wheelchair);
        briefcase.GiveBack(SkyTower::WheelchairBodyGlasses);
    };
    if (k == kLost3) {
        scene = Scenes::SkyTowerBungee;
    } else if (OneOf(k, {&kLost6, &kLost9})) {
        bodyInWheelchair();
        scene = Scenes::SkyTowerBungee;
    } else if (k == kLost1) {
        scene = Scenes::SkyTowerHouse;
    } else if (k == kLost2) {
        bodyInWheelchair();
        // The terrace flag has to be read before it is cleared, because it chooses the room: true
        // leads to the terrace, false to the bungee.
        const bool onTerrace = Tools::GetPrefBool(P::DeadBodyThrownTerrace);
        Tools::SetPrefBool(P::DeadBodyThrownTerrace, false);
        scene = onTerrace ? Scenes::SkyTowerTerrace : Scenes::SkyTowerBungee;
    } else if (k == kLost4) {
        // The room stays the street entrance, as it does for kLost5, kLost7 and kLost8.
        briefcase.Take(SkyTower::Mameluke);
    }
    briefcase.Return();
    ShowInterstitialAndLoadScene(scene);
}

void HUD::RestartAmusementParkMission() {
    using P = PrefsKeysAmusementPark;
    const std::string k = TakeLostKey();
    ClearFlags({P::BodyInTrashcan, P::TossGuyKilled, P::BodyInCannon, P::BodyInBarrel});
    // The room for losses without a branch of their own below.
    std::string scene = Scenes::AmusementParkCanon;
    Briefcase briefcase(*this);
    if (k == kLost4) {
        // The body moves from the pot to the briefcase. Clearing the flag and giving the item back
        // belong together, or the body would be in two places or in none.
        Tools::SetPrefBool(P::BodyInPot, false);
        briefcase.GiveBack(Common::DeadBody);
        scene = Scenes::AmusementParkHountedHouseInterior;
    } else if (OneOf(k, {&kLost7, &kLost8})) {
        briefcase.Take(Common::DeadBody);
        // The body moves the other way: out of the briefcase and onto the pad, so this flag is set
        // where the others are cleared.
        Tools::SetPrefBool(P::BodyInPad, true);
        scene = Scenes::AmusementParkPad;
    } else {
        briefcase.Take(Common::DeadBody);
    }
    briefcase.Return();
    ShowInterstitialAndLoadScene(scene);
}

// The loss decides only the room, the sewer club for kLost5 and the flat otherwise. The body and
// its three flags are reset in either case.
void HUD::RestartRocketryMission() {
    using P = PrefsKeysRocketry;
    const std::string k = TakeLostKey();
    ClearFlags({P::DeadBodyThrown, P::BodyInTrashcan, P::BodyInTrunk});
    Briefcase(*this).Take(Common::DeadBody);
    ShowInterstitialAndLoadScene(k == kLost5 ? Scenes::RocketrySewerClub : Scenes::RocketryFlat);
}

void HUD::RestartBankMission() {
    using P = PrefsKeysBank;
    const std::string k = TakeLostKey();
    std::string scene = Scenes::BankCashier;
    Briefcase briefcase(*this);
    // The limed body left in the open box comes back to the briefcase, so the restart never
    // finds the mission lost again; the loss read above still chooses the room.
    const bool limedBodyBack = Tools::GetPrefBool(P::BodyInSecurityBoxLime) && Tools::GetPrefBool(P::SecurityBoxOpened);
    // Both flags were read before this block clears one of them, and the result is kept because
    // the kLost1 branch needs it again.
    if (limedBodyBack) {
        ClearFlags({P::BodyInSecurityBoxLime, P::BodyInSecurityBox});
        briefcase.GiveBack(Bank::CofferLimeBody);
    }
    Tools::SetPrefBool(P::SecurityPadBroken, false);
    if (k == kLost1) {
        // With kLost1 and no limed body to return, the box is emptied and CofferBody goes to the
        // briefcase. If the limed body did come back, only the room changes, to the vault.
        Tools::SetPrefBool(P::BodyInSecurityBox, false);
        // One body: the coffer without lime only when the limed one did not come back.
        if (!limedBodyBack) briefcase.GiveBack(Bank::CofferBody);
        scene = Scenes::BankVault;
    }
    briefcase.Return();
    ShowInterstitialAndLoadScene(scene);
}

void HUD::RestartCruiseMission() {
    using P = PrefsKeysCruise;
    const std::string k = TakeLostKey();
    ClearFlags({P::NurseKilled, P::ManDeckKilled, P::SellerKilled, P::DeadBodyInCabinet});
    std::string scene = Scenes::CruiseMainHall;
    Briefcase briefcase(*this);
    // The cart with the body in it is swapped for the empty one, and its flag is cleared to match.
    if (k == kLost7) {
        briefcase.Take(Cruise::RoomServiceBody);
        briefcase.GiveBack(Cruise::RoomService);
        Tools::SetPrefBool(P::BodyInServiceCart, false);
    } else if (k == kLost6) {
        // The plain body item is taken only after this loss. Losses without a branch here leave
        // the briefcase untouched and start in the main hall.
        briefcase.Take(Common::DeadBody);
    } else if (k == kLost8) {
        scene = Scenes::CruiseSharksSuperior;
    }
    briefcase.Return();
    ShowInterstitialAndLoadScene(scene);
}

// ---- the exit-mission button ----

void HUD::ShowFinishMission() {
    // A hide still fading out would switch the button off under this show.
    Tweens::Kill(kFinishTweenId);
    if (Engine::Image* image = ImageOf(exitMission)) {
        // Made transparent before it is switched on, so the button does not flash at full strength
        // ahead of its fade.
        image->color.a = 0.0f;
        SetActive(exitMission, true);
        // HideFinishMission turns the button off for clicks, so each show has to turn it on again.
        if (auto* button = exitMission->GetComponent<Engine::Button>()) button->interactable = true;
        Tweens::FadeImage(image, 1.0f, kExitFade)
            .SetId(kFinishTweenId)
            .OnComplete(Engine::BindTo(this, [this] {
                // The skeleton joins only once the button has faded in fully.
                if (exitSkeleton) exitSkeleton->gameObject()->SetActive(true);
            }));
    } else {
        Engine::Debug::LogMiss("object", "HUD/ExitMission");
    }
    // Stored even when the image is missing, so the flag records that the button is due, not that
    // it is visible.
    SaveFinishMission();
}

void HUD::SaveFinishMission() { Tools::SetPrefBool(PrefsKeys::ShowingFinishMission, true); }

void HUD::HideFinishMission() {
    Tweens::Kill(kFinishTweenId);
    if (!Tools::ShowingFinishMission()) return;
    if (exitSkeleton) exitSkeleton->gameObject()->SetActive(false);
    // Clicks stop at once, while the button is still fading out.
    if (exitMission)
        if (auto* button = exitMission->GetComponent<Engine::Button>()) button->interactable = false;
    if (Engine::Image* image = ImageOf(exitMission)) {
        Tweens::FadeImage(image, 0.0f, kExitFade).SetId(kFinishTweenId).OnComplete(Engine::BindTo(this, [this] {
            SetActive(exitMission, false);
        }));
    }
    Tools::SetPrefBool(PrefsKeys::ShowingFinishMission, false);
}

// Brings the objects into line with the stored flag, without a fade and without writing the flag.
// While the flag says the button is showing, nothing is touched.
void HUD::SettleFinishMission() {
    if (Tools::ShowingFinishMission() || !exitMission) return;
    if (exitSkeleton) exitSkeleton->gameObject()->SetActive(false);
    SetActive(exitMission, false);
}

void HUD::ClickFinishMission() { GameController::Instance()->ClickFinishMission(); }

// ---- the time-passed panel ----

void HUD::ShowTimePassed(const std::string& value, std::function<void()> middleCallback,
                         std::function<void()> finalCallback, int time) {
    // Set before anything can fail, and cleared by FadeOutTimePassedComplete on each way out;
    // CloseTimePassed relies on it. The middle callback runs once the panel covers the room, the
    // final one after it has gone. With a time of 2 the whole takes 6 seconds: 2 to fade in, 2
    // held, 2 to fade out.
    showingTimePassed = true;
    Tools::HideBackButton();
    if (!timePassedPanel) {
        // Nothing to cover the change with: the room's state changes all the same.
        Engine::Debug::LogMiss("object", "HUD/TimePassedPanel");
        // Both callbacks run before this call returns, so a caller must be ready for that when the
        // panel is missing.
        FadeInTimePassedComplete(value, middleCallback, std::move(finalCallback), 0);
        return;
    }
    timePassedPanel->gameObject()->SetActive(true);
    timePassedPanel->SetEnabled(true);
    // The text and both callbacks are stored in the closure, as the fade ends long after this call
    // has returned.
    Tweens::FadeImage(timePassedPanel.Get(), 1.0f, kTimePassedFade)
        .OnComplete(Engine::BindTo(this, [this, value, middleCallback = std::move(middleCallback),
                                          finalCallback = std::move(finalCallback), time] {
            FadeInTimePassedComplete(value, middleCallback, finalCallback, time);
        }));
}

// The text is set before the middle callback runs, so it is already up while the room changes
// behind the panel. The final callback is taken by value because the sequence has to keep it until
// the fade-out is over.
void HUD::FadeInTimePassedComplete(const std::string& value, const std::function<void()>& middleCallback,
                                   std::function<void()> finalCallback, int time) {
    SetTimePassedText(value);
    if (middleCallback) middleCallback();
    auto done = Engine::BindTo(this, [this, finalCallback = std::move(finalCallback)] {
        FadeOutTimePassedComplete(finalCallback);
    });
    // Checked after the middle callback, and done still runs, so the final callback is not skipped
    // for want of a panel.
    if (!timePassedPanel) return done();
    // A negative time counts as zero, and the fade-out then starts at once.
    const float shown = static_cast<float>(std::max(time, 0));
    Engine::Sequence s = Tweens::NewSequence();
    // The text is cleared at the moment the fade-out begins. With 3 seconds shown, both happen at
    // second 3, so the panel fades without its words.
    s.AppendInterval(shown)
        .InsertCallback(shown, Engine::BindTo(this, [this] { SetTimePassedText(""); }))
        .Append(Tweens::FadeImage(timePassedPanel.Get(), 0.0f, kTimePassedFade))
        .OnComplete(done);
    s.SetTarget(this);
}

// A missing message is logged only when the panel itself exists; ShowTimePassed already logs a
// missing panel.
void HUD::SetTimePassedText(const std::string& t) {
    GameObject* message = timePassedPanel ? timePassedPanel->gameObject()->Find("Message") : nullptr;
    Engine::Text* text = message ? message->GetComponent<Engine::Text>() : nullptr;
    if (text)
        text->SetText(t);
    else if (timePassedPanel)
        Engine::Debug::LogMiss("object", "HUD/TimePassedPanel/Message");
}

void HUD::CloseTimePassed() {
    // Its fades died with the room that started them.
    if (!showingTimePassed) return;
    SetTimePassedText("");
    // The empty callback means the final callback of the interrupted showing is not run from here.
    // Afterwards the flag is down, so closing again does nothing.
    FadeOutTimePassedComplete({});
}

void HUD::FadeOutTimePassedComplete(const std::function<void()>& finalCallback) {
    // Cleared ahead of the callback, so a final callback that opens the panel again does not have
    // its new state wiped out here.
    showingTimePassed = false;
    if (timePassedPanel) {
        timePassedPanel->gameObject()->SetActive(false);
        timePassedPanel->SetEnabled(false);
    }
    if (finalCallback) finalCallback();
}
