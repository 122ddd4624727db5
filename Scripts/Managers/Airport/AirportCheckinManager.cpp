/*
 * Runs the check-in room as a set of small state changes kept in saved flags and held items. On
 * entry the scene is rebuilt from that state; afterwards taps and item uses change sprites, spots
 * and flags together, so that the next entry rebuilds the same picture. Giving the coffee starts a
 * timed chain: GiveCoffee blocks input, StartCutScene shows the time-passed screen, MiddleCallback
 * swaps the worker for the coffee spot, and TimePassedEnd gives input back. The shared
 * General::ActionsInactive switch spans that chain, and cutScenePending_ records that this room
 * set it.
 */
#include "Scripts/Managers/Airport/AirportCheckinManager.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Airport.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAirport.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Airport/AirportState.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AirportCheckinManager);

namespace {

using Keys = PrefsKeysAirport;
using S = AirportState;

constexpr const char* kFirstAidOpen = "FirstAidOpen";
constexpr const char* kCoinSpot = "CoinSpot";
constexpr const char* kAlcoholSpot = "AlcoholSpot";
constexpr const char* kCoffeeSpot = "CoffeeSpot";
constexpr const char* kWorkerSpot = "AirlineWorkerSpot";
// The trolley standing in the rack and the cup on the counter: scene elements, not items.
constexpr const char* kRackTrolley = "LuggageTrolley";
constexpr const char* kCounterCoffee = "Coffee";
// Wait between handing over the coffee and StartCutScene, during which the worker's dialog is up
// and input is already off.
constexpr float kCutSceneDelay = 3.5f;

}  // namespace

// GiveCoffee also names StartCutScene by string, so a rename has to be made in both places; the
// compiler does not catch a mismatch.
void AirportCheckinManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("airlineWorker", &AirportCheckinManager::airlineWorker);
    t.Operation("PickUpCoin", &AirportCheckinManager::PickUpCoin);
    t.Operation("PickUpAlcohol", &AirportCheckinManager::PickUpAlcohol);
    t.Operation("PickUpCredential", &AirportCheckinManager::PickUpCredential);
    t.Operation("Back", &AirportCheckinManager::Back);
    t.Operation("ClickFirstAid", &AirportCheckinManager::ClickFirstAid);
    t.Operation("ClickCounter", &AirportCheckinManager::ClickCounter);
    t.Operation("ClickAirlineWorker", &AirportCheckinManager::ClickAirlineWorker);
    t.Operation("ShowAirlineWorkerOptions", &AirportCheckinManager::ShowAirlineWorkerOptions);
    t.Operation("ExitAirlineWorkerConversation", &AirportCheckinManager::ExitAirlineWorkerConversation);
    t.Operation("StartCutScene", &AirportCheckinManager::StartCutScene);
    t.Operation("MiddleCallback", &AirportCheckinManager::MiddleCallback);
    t.Operation("TimePassedEnd", &AirportCheckinManager::TimePassedEnd);
    t.Operation("ReturnAlcohol", &AirportCheckinManager::ReturnAlcohol);
}

// The HUD must exist before this runs, because its instance is used without a check.
void AirportCheckinManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    S::StartTerminalAmbience();
    RestoreSceneState();
}

// Works from flags and held items alone. For example, with CoffeeUsed set the cup stays visible,
// the coffee spot stays active and the worker is removed, which is the state MiddleCallback leaves
// behind.
void AirportCheckinManager::RestoreSceneState() {
    const bool coinUsed = S::Flag(Keys::CoinUsed);
    const bool trolleyUsed = S::Flag(Keys::LuggageTrolleyUsed);
    const bool coffeeUsed = S::Flag(Keys::CoffeeUsed);
    if (coinUsed || S::Held(Airport::Coin)) HideItem(Airport::Coin);
    if (S::Held(Airport::TouristCredential)) HideItem(Airport::TouristCredential);
    if (S::Held(Airport::LuggageTrolley) || !trolleyUsed) Tools::InitSpriteFadedOut(kRackTrolley);
    // A closed kit hides both the open door and the bottle. If the kit was left open they stay
    // visible, and a held bottle is hidden further down.
    if (!S::Flag(Keys::FirstAidKitOpen)) {
        Tools::InitSpriteFadedOut(kFirstAidOpen);
        Tools::InitSpriteFadedOut(Airport::Alcohol);
    }
    // The coin lies in the box only once the trolley went back.
    if (!trolleyUsed && !(coffeeUsed && !S::Held(Airport::Coffee))) HideItem(Airport::Coin);
    if (!coffeeUsed) {
        Tools::InitSpriteFadedOut(kCounterCoffee);
        Deactivate(kCoffeeSpot);
    }
    if (S::Held(Airport::Alcohol)) HideItem(Airport::Alcohol);
    if (!coffeeUsed)
        S::WatchPerson(*this, worker_, airlineWorker, 3);
    else
        RemoveWorker();
}

// RemoveWorker sets avoidAnimations, so a worker who has gone is no longer updated.
void AirportCheckinManager::Update() {
    if (avoidAnimations) return;
    UpdateCharacter(worker_, Engine::Time::deltaTime());
}

// The pending check matters because ActionsInactive is shared: it is cleared here only if this
// room's cut-scene still holds it.
void AirportCheckinManager::OnDestroy() {
    BaseManager::OnDestroy();
    // A cut-scene cut short would otherwise leave every tap ignored for good.
    if (cutScenePending_) General::ActionsInactive = false;
}

// Serves both the cut-scene and a later entry to the room. The spot is switched off along with the
// figure, so no marker is left where nobody stands.
void AirportCheckinManager::RemoveWorker() {
    avoidAnimations = true;
    if (Engine::SkeletonAnimation* s = airlineWorker.Get()) s->gameObject()->SetActive(false);
    Deactivate(kWorkerSpot);
}

// Scene operations.

void AirportCheckinManager::PickUpCoin() { PickUpItem(Airport::Coin, true); }

// The marker goes with the bottle and comes back with it, as every entry shows it.
void AirportCheckinManager::PickUpAlcohol() { PickUpItem(Airport::Alcohol, true); }

void AirportCheckinManager::PickUpCredential() { PickUpItem(Airport::TouristCredential, true); }

// Leaving is refused while input is off, which covers the time from GiveCoffee to TimePassedEnd.
void AirportCheckinManager::Back() {
    if (General::ActionsInactive) return;
    Tools::LoadScene(Scenes::AirportInterior, SoundFx::Footsteps);
}

// One tap does one of three things: open a closed kit, take the bottle from an open one, or close
// it. Before Success, with the bottle inside, three taps in a row open the kit, take the bottle
// and close the door. After Success the bottle is no longer taken here, so a tap on the open kit
// closes it.
void AirportCheckinManager::ClickFirstAid() {
    if (opening) return;
    const bool open = S::Flag(Keys::FirstAidKitOpen);
    opening = true;
    const bool alcoholHeld = S::Held(Airport::Alcohol);
    // Runs when the door's fade ends; until then further taps return at the top.
    auto done = Engine::BindTo(this, [this] { opening = false; });
    if (open) {
        if (!S::Flag(PrefsKeys::Success) && !alcoholHeld) {
            // The bottle lies in the open kit: the tap takes it.
            PickUpAlcohol();
            // No fade runs on this path to call done, so the guard is released by hand, or the kit
            // would ignore later taps.
            opening = false;
            return;
        }
        SoundsManager::PlayEffect(SoundFx::DoorMetalClose);
        Tools::FadeOutSprite(kFirstAidOpen, true, General::FadeSpeed, done);
        // The bottle fades with the door only if it is in the kit; a held one must not appear in
        // the scene.
        if (!alcoholHeld) Tools::FadeOutSprite(Airport::Alcohol);
    } else {
        SoundsManager::PlayEffect(SoundFx::DoorMetalOpen);
        Tools::FadeInSprite(kFirstAidOpen, PrefsKeys::SceneElements, done);
        if (!alcoholHeld) Tools::FadeInSprite(Airport::Alcohol, PrefsKeys::Items);
    }
    // Saved at once rather than after the fade, so leaving halfway still keeps the new state.
    S::SetFlag(Keys::FirstAidKitOpen, !open);
}

// Success is tested first, so the computer stays out of reach after it even though CoffeeUsed is
// set.
void AirportCheckinManager::ClickCounter() {
    if (S::Flag(PrefsKeys::Success)) return S::Shout("checkin.no.need");
    if (!S::Flag(Keys::CoffeeUsed)) return S::Shout("checkin.hit.no.drinks");
    Tools::LoadScene(Scenes::AirportComputer);
}

// The worker.

void AirportCheckinManager::ClickAirlineWorker() { S::ShowDialog("hit.airline.worker"); }

void AirportCheckinManager::ShowAirlineWorkerOptions() {
    S::ShowOptions("show.airline.worker.options");
}

void AirportCheckinManager::ExitAirlineWorkerConversation() { S::StopTalking(airlineWorker); }

void AirportCheckinManager::StartCutScene() {
    HUD::Instance()->ShowTimePassed("", Engine::Bind(this, &AirportCheckinManager::MiddleCallback),
                                    Engine::Bind(this, &AirportCheckinManager::TimePassedEnd), 1);
}

// The flag and the cup were already set in GiveCoffee; this brings the rest of the scene in line
// with them.
void AirportCheckinManager::MiddleCallback() {
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ClickEmpty();
    RemoveWorker();
    Tools::SetObjectActive(kCoffeeSpot, PrefsKeys::Spotlights);
}

void AirportCheckinManager::TimePassedEnd() {
    General::ActionsInactive = false;
    cutScenePending_ = false;
    ExitAirlineWorkerConversation();
}

// With the kit closed, nothing changes and the player keeps the bottle.
void AirportCheckinManager::ReturnAlcohol() {
    if (!S::Flag(Keys::FirstAidKitOpen)) return S::Shout("cabinet.closed");
    HUD::Instance()->RemoveItem(Airport::Alcohol);
    Tools::FadeInSprite(Airport::Alcohol, PrefsKeys::Items);
    Tools::SetObjectActive(kAlcoholSpot, PrefsKeys::Spotlights);
    Tools::AddReturnProgressPref(Airport::Alcohol);
}

// Item use.

void AirportCheckinManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    // After Success these two items go back whatever they were used on; other items fall through
    // to the usual pairs.
    if (S::Flag(PrefsKeys::Success)) {
        if (item == Airport::TouristCredential) return ReturnItem(item, true);
        if (item == Airport::Alcohol) return ReturnAlcohol();
    }
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Airport::Coffee, Airport::Counter) || is(Airport::Coffee, Airport::NoDrinks) ||
        is(Airport::Coffee, Airport::AirlineWorker))
        GiveCoffee();
    else if (is(Airport::LuggageTrolley, Airport::LuggageTrolleys) || is(Airport::LuggageTrolley, Airport::TrolleysReturnBox))
        ReturnTrolley();
    else if (is(Airport::Alcohol, Airport::FirstAidKit))
        ReturnAlcohol();
    else if (is(Airport::TouristCredential, Airport::TouristInformation))
        ReturnItem(Airport::TouristCredential, true);
    else
        CombinationFailed();
}

void AirportCheckinManager::GiveCoffee() {
    SoundsManager::PlayEffect(SoundFx::WaterDrip);
    Tools::FadeInSprite(kCounterCoffee, PrefsKeys::SceneElements);
    HUD::Instance()->RemoveItem(Airport::Coffee);
    S::ShowDialog("airline.worker.coffee");
    // Saved before the cut-scene starts, so if it is cut short the next entry still finds the
    // worker gone and the coffee spot active.
    S::SetProgressFlag(Keys::CoffeeUsed, 1.0f);
    General::ActionsInactive = true;
    cutScenePending_ = true;
    Invoke("StartCutScene", kCutSceneDelay);
}

// Saving the flag keeps the trolley in the rack on later entries, and the coin too until it is
// taken.
void AirportCheckinManager::ReturnTrolley() {
    HUD::Instance()->RemoveItem(Airport::LuggageTrolley);
    Tools::FadeInSprite(Airport::Coin, PrefsKeys::Items);
    SoundsManager::PlayEffect(SoundFx::MachineCoin);
    Tools::FadeInSprite(kRackTrolley, PrefsKeys::SceneElements);
    S::SetProgressFlag(Keys::LuggageTrolleyUsed, 1.0f);
    Tools::SetObjectActive(kCoinSpot, PrefsKeys::Spotlights);
}
