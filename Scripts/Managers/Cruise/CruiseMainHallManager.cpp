/*
 * Runs the hall where the seller stands: the room is rebuilt from saved flags, the recorder is
 * sold for money, and taps lead on to other rooms. Progress lives in flags and held items rather
 * than in members, so the restore, the frame update and the tap handlers read it afresh. Showing
 * the money only opens a dialog; the exchange itself is a separate operation, registered by name.
 * Killing the seller sets SellerKilled, which ends his animation and his taps and keeps him out on
 * later entries.
 */
#include "Scripts/Managers/Cruise/CruiseMainHallManager.h"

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

ENGINE_REGISTER_COMPONENT(CruiseMainHallManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr float kAmbienceVolume = 0.5f;
constexpr const char* kSellerSpot = "SellerSpot";
constexpr const char* kPickedRecorder = "picked_item_SoundRecorder";

}  // namespace

void CruiseMainHallManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("seller", &CruiseMainHallManager::seller);
    t.Operation("ClickSeller", &CruiseMainHallManager::ClickSeller);
    t.Operation("ShowSellerOptions", &CruiseMainHallManager::ShowSellerOptions);
    t.Operation("ExitSellerConversation", &CruiseMainHallManager::ExitSellerConversation);
    t.Operation("BuySoundRecorder", &CruiseMainHallManager::BuySoundRecorder);
    t.Operation("ClickStand", &CruiseMainHallManager::ClickStand);
    t.Operation("ToRestaurant", &CruiseMainHallManager::ToRestaurant);
    t.Operation("ToTheatre", &CruiseMainHallManager::ToTheatre);
    t.Operation("ToInfirmary", &CruiseMainHallManager::ToInfirmary);
    t.Operation("ToStairs", &CruiseMainHallManager::ToStairs);
    // The cast names the version without arguments, which the compiler needs if CheckLost is
    // overloaded.
    t.Operation("CheckLost", static_cast<void (CruiseMainHallManager::*)()>(&CruiseMainHallManager::CheckLost));
}

// Shared with the restaurant: walking between the two keeps the track going.
void CruiseMainHallManager::StartAmbience() { StartTrack(MusicFx::AmbientRestaurant, kAmbienceVolume, true); }

// Held alone would turn false once the recorder leaves the player's hands, and BuySoundRecorder
// would then take money for a second one.
bool CruiseMainHallManager::RecorderBought() {
    return Tools::ContainsProgressPref(kPickedRecorder) || Held(Cruise::SoundRecorder) ||
           Flag(Keys::SoundRecorderInSuggestions);
}

void CruiseMainHallManager::RestoreSceneState() {
    // A sale cut short before the recorder was handed over kept neither: the machine pays again.
    if (Flag(Keys::MoneyFound) && !Held(Cruise::Money) && !Flag(Keys::MoneyInSlotMachine) && !RecorderBought())
        SetFlag(Keys::MoneyInSlotMachine, true);
    if (Flag(Keys::SellerKilled) || Flag(PrefsKeys::Lost)) {
        RemoveCharacter(Cruise::Seller);
    } else {
        // The skeleton is assigned first because SetUpCharacter gets only the character and two
        // numbers.
        sellerCharacter.skeleton = seller;
        SetUpCharacter(sellerCharacter, 3, 1);
    }
    CheckLost();
}

void CruiseMainHallManager::Update() {
    if (!Flag(Keys::SellerKilled)) AnimateCharacter(sellerCharacter, Cruise::Seller, Engine::Time::deltaTime(), true);
}

void CruiseMainHallManager::ClickSeller() {
    if (Flag(Keys::SellerKilled)) return;
    currentTalker = Cruise::Seller;
    // Later taps go to the list, which leaves out what does not apply.
    const std::string talked = std::string(PrefsKeys::CharacterTalked) + Cruise::Seller;
    if (Flag(talked)) return ShowSellerOptions();
    // Stored before the dialog opens, so a first talk broken off early still counts and the next
    // tap goes to the list.
    SetFlag(talked, true);
    ShowDialog("hit.seller");
}

void CruiseMainHallManager::ShowSellerOptions() {
    // A won mission counts as bought even without a recorder; option 4 needs both no win and no
    // recorder.
    const bool bought = Flag(PrefsKeys::Success) || RecorderBought();
    ShowOptions("show.seller.options", {bought ? "seller.option.2" : "seller.option.4"});
}

void CruiseMainHallManager::ExitSellerConversation() { EndConversation(sellerCharacter); }

// The money changes hands with the recorder, so a sale cut short loses neither.
void CruiseMainHallManager::BuySoundRecorder() {
    if (Held(Cruise::Money) && !RecorderBought()) {
        // The money leaves first, which frees its place for the recorder; a refused pickup gives
        // it back.
        HUD::Instance()->RemoveItem(Cruise::Money);
        if (!PickUpItem(Cruise::SoundRecorder, true)) HUD::Instance()->AddItem(Cruise::Money, false, false, false);
    }
    ExitSellerConversation();
}

void CruiseMainHallManager::ClickStand() { Shout("main.hall.hit.stand"); }

// Nothing is taken from the player by the coin or money cases. The oar and the helium tank share
// KillSeller, so both pass the same checks.
void CruiseMainHallManager::DoCombination(GridItem* item1, Interactable* item2) {
    RunChain(GetCombination(item1, item2),
             {{Cruise::Coin, Cruise::Seller, [] { ShowDialog("seller.buy.recorder.coin"); }},
              {Cruise::Money, Cruise::Seller, [] { ShowDialog("seller.buy.recorder"); }},
              {Cruise::SoundRecorder, Cruise::Seller, [] { Shout("paid.for.recorder"); }},
              {Cruise::Spoon, Cruise::Seller, [] { Shout("use.spoon.on.seller"); }},
              {Cruise::Oar, Cruise::Seller, [this] { KillSeller(); }},
              {Cruise::HeliumTank, Cruise::Seller, [this] { KillSeller(); }}});
}

void CruiseMainHallManager::KillSeller() {
    if (Flag(PrefsKeys::Success)) return Shout("mission.almost.done");
    // A false result changes nothing here: no sound, no flag, and the spot stays on. A won mission
    // has already returned above, so this kill cannot turn it into a loss.
    if (!LoseByKill(seller.Get(), "Seller", 5)) return;
    SoundsManager::PlayEffect(SoundFx::Hit1);
    SetFlag(Keys::SellerKilled, true);
    Show(kSellerSpot, false);
    Shout("seller.dead.comment");
}

// The restaurant plays the same track, so none is named here; the other exits pass it to
// GoThroughDoor.
void CruiseMainHallManager::ToRestaurant() { GoTo(Scenes::CruiseRestaurant, SoundFx::Footsteps); }
void CruiseMainHallManager::ToTheatre() { GoThroughDoor(Scenes::CruiseTheatre, SoundFx::Footsteps, MusicFx::AmbientRestaurant); }
void CruiseMainHallManager::ToInfirmary() {
    GoThroughDoor(Scenes::CruiseConciergeCorridor, SoundFx::Footsteps, MusicFx::AmbientRestaurant);
}
void CruiseMainHallManager::ToStairs() {
    GoThroughDoor(Scenes::CruiseThirdClassCorridor, SoundFx::Footsteps, MusicFx::AmbientRestaurant);
}
