/*
 * Rebuilds the belt from stored flags and from what the player carries, and exchanges suitcases
 * through the baggage man's dialogue. Using a ticket or a suitcase here at most starts a dialogue;
 * GiveBaggage and ReturnBaggage, registered by name in Describe, do the exchange and then end the
 * conversation. An offered suitcase waits in returnedBaggage between those two steps. The look of
 * the belt is not stored: RestoreSceneState derives it on entry from the items held and the
 * StickersRemoved flags.
 */
#include "Scripts/Managers/Airport/AirportClaimsManager.h"

#include <array>

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Airport.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAirport.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Airport/AirportState.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AirportClaimsManager);

namespace {

using Keys = PrefsKeysAirport;
using S = AirportState;

// Suffixes joined to a suitcase's colour name to find the sprites and the spotlight that belong to
// it.
constexpr const char* kShadow = "Shadow";
constexpr const char* kStickers = "Stickers";
constexpr const char* kSpot = "Spot";

struct BeltBag {
    const char* colour;
    // False for green and blue, the two colours that CleanBagWithAlcohol in the terminal hall
    // refuses to clean.
    bool stickers;
};
// The belt in the order the room rebuilds it.
constexpr std::array<BeltBag, 6> kBelt{{{Airport::RedBaggage, true},
                                        {Airport::GreenBaggage, false},
                                        {Airport::LightBlueBaggage, true},
                                        {Airport::BrownBaggage, true},
                                        {Airport::BlueBaggage, false},
                                        {Airport::LightBrownBaggage, true}}};

// Does nothing when the spotlight parent or the colour's own spot is not in the scene.
void SetSpot(const std::string& colour, bool active) {
    Engine::GameObject* spotlights = Engine::GameObject::FindGlobal(PrefsKeys::Spotlights);
    if (Engine::GameObject* spot = spotlights ? spotlights->Find(colour + kSpot) : nullptr) spot->SetActive(active);
}

}  // namespace

void AirportClaimsManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("baggageMan", &AirportClaimsManager::baggageMan);
    t.Operation("ClickBag", &AirportClaimsManager::ClickBag);
    t.Operation("ClickBaggageMan", &AirportClaimsManager::ClickBaggageMan);
    t.Operation("ShowBaggageManOptions", &AirportClaimsManager::ShowBaggageManOptions);
    t.Operation("GiveBaggage", &AirportClaimsManager::GiveBaggage);
    t.Operation("ReturnBaggage", &AirportClaimsManager::ReturnBaggage);
    t.Operation("ExitBaggageManConversation", &AirportClaimsManager::ExitBaggageManConversation);
    t.Operation("Back", &AirportClaimsManager::Back);
}

void AirportClaimsManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    S::StartTerminalAmbience();
    RestoreSceneState();
}

void AirportClaimsManager::RestoreSceneState() {
    for (const BeltBag& bag : kBelt) {
        const std::string c = bag.colour;
        // A suitcase is away from the belt under whatever name it is held: plain, with the body,
        // without stickers, or both. Colours without stickers have just the first two forms, so
        // the shorter test is enough for them.
        const bool carried = bag.stickers ? S::Held(c) || S::Held(c + "NoStickers") || S::Held(c + "BodyNoStickers") ||
                                                S::Held(c + "Body")
                                          : S::Held(c) || S::Held(c + "Body");
        if (carried) {
            Tools::InitSpriteFadedOut(c);
            Tools::InitSpriteFadedOut(c + kShadow);
            if (bag.stickers) Tools::InitSpriteFadedOut(c + kStickers);
            SetSpot(c, false);
        } else if (bag.stickers && S::Flag((c + "StickersRemoved").c_str())) {
            // Still on the belt but cleaned earlier: the suitcase, its shadow and its spot stay,
            // and the stickers alone are hidden.
            Tools::InitSpriteFadedOut(c + kStickers);
        }
    }
    S::WatchPerson(*this, man_, baggageMan, 3);
}

void AirportClaimsManager::Update() { UpdateCharacter(man_, Engine::Time::deltaTime()); }

// The numbers are those on the printed tickets. Anything outside 1 to 5 gives the light brown
// suitcase, so 6 works through the default, but so would 0, 11 or 12; callers must stop numbers
// that name no suitcase.
std::string AirportClaimsManager::GetBaggageName(int num) {
    switch (num) {
        case 1: return Airport::RedBaggage;
        case 2: return Airport::GreenBaggage;
        case 3: return Airport::LightBlueBaggage;
        case 4: return Airport::BrownBaggage;
        case 5: return Airport::BlueBaggage;
        default: return Airport::LightBrownBaggage;
    }
}

// Scene operations.

void AirportClaimsManager::ClickBag(int num) { S::Shout("hit.baggage." + std::to_string(num)); }

void AirportClaimsManager::ClickBaggageMan() { S::ShowDialog("hit.baggage.man"); }

void AirportClaimsManager::ShowBaggageManOptions() {
    S::ShowOptions("show.baggage.man.options");
}

void AirportClaimsManager::ExitBaggageManConversation() { S::StopTalking(baggageMan); }

void AirportClaimsManager::Back() { Tools::LoadScene(Scenes::AirportInterior, SoundFx::Footsteps); }

// The hand-out and the hand-back.

void AirportClaimsManager::GiveBaggage() {
    // The ticket itself is not consulted, just the number the computer stored when it printed.
    // DoCombination has already turned away 11 and 12 before the dialogue starts.
    const std::string bag = GetBaggageName(Tools::GetPrefInt(Keys::TicketNumber, 0));
    // The flag belongs to the colour, not to one item, and the terminal hall sets it when stickers
    // are wiped off. A colour cleaned there is therefore handed out under its NoStickers name.
    const bool cleaned = S::Flag((bag + "StickersRemoved").c_str());
    HUD* hud = HUD::Instance();
    // The belt changes only once the briefcase took the suitcase.
    bool taken = false;
    // The plain AddItem call is kept for the red suitcase with its stickers on. The others use the
    // same arguments as TakeBodyOut in the forecourt, which takes a suitcase in without pick-up
    // credit.
    if (cleaned)
        taken = hud->AddItem(bag + "NoStickers", true, true, true, false);
    else if (bag == Airport::RedBaggage)
        taken = hud->AddItem(bag);
    else
        taken = hud->AddItem(bag, true, true, true, false);
    if (taken) {
        // Withdraws the credit that ReturnBaggage gives for the cleaned red suitcase, since the
        // red one has left the belt again.
        if (bag == Airport::RedBaggage) Tools::RemoveReturnProgressPref(Airport::RedBaggageNoStickers);
        Tools::FadeOutSprite(cleaned ? bag : bag + kStickers);
        Tools::FadeOutSprite(bag + kShadow);
        SetSpot(bag, false);
    }
    // The talk ends even when the briefcase refused the suitcase; the ticket is not removed here,
    // so the player can ask again.
    ExitBaggageManConversation();
}

void AirportClaimsManager::ReturnBaggage() {
    // Guards against an answer without an offer, and against an offered suitcase that is no longer
    // carried. Both just end the talk.
    if (returnedBaggage.empty() || !S::Held(returnedBaggage)) return ExitBaggageManConversation();
    HUD::Instance()->RemoveItem(returnedBaggage);
    // The hand-back's extra is earned when the suitcase is really back on the belt.
    if (returnedBaggage == Airport::RedBaggageNoStickers) Tools::AddReturnProgressPref(returnedBaggage);
    const std::string colour = S::Colour(returnedBaggage);
    // Cleared only after the colour was read from it. A repeated call then stops at the guard
    // above instead of putting the suitcase back twice.
    returnedBaggage.clear();
    Tools::FadeInSprite(colour, PrefsKeys::SceneElements);
    Tools::FadeInSprite(colour + kShadow, PrefsKeys::SceneElements);
    // Decided by the colour's flag rather than the item's name, the same source RestoreSceneState
    // uses on the next entry.
    if (!S::Flag((colour + "StickersRemoved").c_str())) Tools::FadeInSprite(colour + kStickers, PrefsKeys::SceneElements);
    SoundsManager::PlayEffect(SoundFx::Textile1);
    SetSpot(colour, true);
    ExitBaggageManConversation();
}

// Only remembers the offer; the suitcase stays in the briefcase until ReturnBaggage runs. A later
// offer overwrites an earlier one.
void AirportClaimsManager::ActionReturnBag(const std::string& item) {
    returnedBaggage = item;
    S::ShowDialog("return.baggage.man");
}

// Item use.

void AirportClaimsManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    const std::string key = GetCombination(item1, item2);
    if (Combinations::Equals(key, Airport::BaggageMan, Airport::Ticket)) {
        const int number = Tools::GetPrefInt(Keys::TicketNumber, 0);
        // The computer prints these two numbers for passenger rows 7 and 1, but no suitcase
        // carries them. Without this test GetBaggageName would turn them into the light brown one.
        if (number == 11 || number == 12) return S::ShowDialog("wrong.name");
        if (ItemsManager::ContainsAnyBaggage()) return S::Shout("already.have.baggage");
        return S::ShowDialog("give.baggage.man");
    }
    // Must come before the next test, because a name containing BaggageBody also contains Baggage
    // and would be accepted there as an ordinary return.
    if (S::Contains(item, "BaggageBody") && target == Airport::BaggageMan) return S::Shout("use.baggage.body.on.man");
    if (S::Contains(item, "Baggage") && S::Contains(target, "Baggage")) return ActionReturnBag(item);
    CombinationFailed();
}
