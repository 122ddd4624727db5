/*
 * Lets the player swap a suitcase with one of four queued travellers and judges the result at
 * once. The stored name under a position's key says which suitcase stands there; RestoreSceneState
 * draws from it, and MakeSwitch and CleanBagWithAlcohol rewrite it. Only one switch is allowed,
 * but cleaning afterwards can still turn a loss into a win or change its reason. FinishIfLostOnWay
 * then decides at each exit whether a pending loss ends the mission.
 */
#include "Scripts/Managers/Airport/AirportInteriorManager.h"

#include <vector>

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
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AirportInteriorManager);

namespace {

using Keys = PrefsKeysAirport;
using S = AirportState;

constexpr const char* kStickers = "Stickers";
// The one loss reason that leaves the ways to the check-in and the claims open; see
// FinishIfLostOnWay.
constexpr const char* kLost3 = "mission.lost.3";
// How many idles each traveller has ("idle-1" .. "idle-M").
constexpr std::array<int, 4> kIdles{2, 3, 3, 1};
// The order in which a dropped item tries the queue's positions.
constexpr std::array<int, 4> kSwitchOrder{3, 2, 1, 4};

std::string PersonName(int n) { return "Person" + std::to_string(n); }

// Finds one colour's object below a queue position. Returns null when the position or the colour
// is missing, which MakeSwitch uses to recognise items that are not suitcases.
Engine::GameObject* QueueObject(int n, const std::string& colour) {
    Engine::GameObject* position = Engine::GameObject::FindGlobal(std::string(PrefsKeys::Items) + "/" + S::PositionKey(n));
    return position ? position->Find(colour) : nullptr;
}

// A colour object's stickers: hidden for a cleaned suitcase, faded in otherwise.
void ShowStickers(Engine::GameObject* bag, bool cleaned) {
    Engine::GameObject* stickers = bag ? bag->Find(kStickers) : nullptr;
    if (!stickers) return;
    if (cleaned) {
        stickers->SetActive(false);
        return;
    }
    // Switched on before the fade, since an earlier cleaning may have left the stickers inactive.
    stickers->SetActive(true);
    Tools::FadeInSprite(stickers);
}

void PlayThriller() {
    if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->PlayMusic(std::vector<MusicFx>{MusicFx::Thriller1, MusicFx::Thriller2});
}

}  // namespace

void AirportInteriorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("person1", &AirportInteriorManager::person1);
    t.Field("person2", &AirportInteriorManager::person2);
    t.Field("person3", &AirportInteriorManager::person3);
    t.Field("person4", &AirportInteriorManager::person4);
    t.Operation("ClickPerson1", &AirportInteriorManager::ClickPerson1);
    t.Operation("ClickPerson2", &AirportInteriorManager::ClickPerson2);
    t.Operation("ClickPerson3", &AirportInteriorManager::ClickPerson3);
    t.Operation("ClickPerson4", &AirportInteriorManager::ClickPerson4);
    t.Operation("ShowPerson1Options", &AirportInteriorManager::ShowPerson1Options);
    t.Operation("ShowPerson2Options", &AirportInteriorManager::ShowPerson2Options);
    t.Operation("ShowPerson3Options", &AirportInteriorManager::ShowPerson3Options);
    t.Operation("ShowPerson4Options", &AirportInteriorManager::ShowPerson4Options);
    t.Operation("ExitPerson1Conversation", &AirportInteriorManager::ExitPerson1Conversation);
    t.Operation("ExitPerson2Conversation", &AirportInteriorManager::ExitPerson2Conversation);
    t.Operation("ExitPerson3Conversation", &AirportInteriorManager::ExitPerson3Conversation);
    t.Operation("ExitPerson4Conversation", &AirportInteriorManager::ExitPerson4Conversation);
    t.Operation("ClickBag", &AirportInteriorManager::ClickBag);
    t.Operation("PickUpCoffee", &AirportInteriorManager::PickUpCoffee);
    t.Operation("Back", &AirportInteriorManager::Back);
    t.Operation("ToCheckin", &AirportInteriorManager::ToCheckin);
    t.Operation("ToClaims", &AirportInteriorManager::ToClaims);
}

void AirportInteriorManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    S::StartTerminalAmbience();
    RestoreSceneState();
}

void AirportInteriorManager::RestoreSceneState() {
    // The coffee stands in the machine only between paying for it and taking it.
    if (S::Flag(Keys::CoffeeUsed) || S::Held(Airport::Coffee) || !S::Flag(Keys::CoinUsed)) HideItem(Airport::Coffee);
    for (int n = 1; n <= 4; ++n) {
        // The position has a child object for each colour it can show, so the stored name is
        // reduced to its colour to pick the one that stays visible.
        const std::string bag = S::QueuedBag(n);
        const std::string colour = S::Colour(bag);
        Engine::GameObject* position =
            Engine::GameObject::FindGlobal(std::string(PrefsKeys::Items) + "/" + S::PositionKey(n));
        // A position not found in the scene is skipped; the others are still restored.
        if (!position) continue;
        for (size_t c = 0; c < position->childCount(); ++c) {
            Engine::GameObject* child = position->GetChild(c);
            if (Engine::GameObject* stickers = child->Find(kStickers); stickers && S::Contains(bag, "NoStickers"))
                Tools::InitSpriteFadedOut(stickers);
            // Everything but the queued colour is faded out. Without this the suitcases of one
            // position would be drawn on top of each other.
            if (child->name() != colour) Tools::InitSpriteFadedOut(child);
        }
    }
    const std::array<Engine::Ref<Engine::SkeletonAnimation>*, 4> skeletons{&person1, &person2, &person3, &person4};
    for (size_t i = 0; i < people_.size(); ++i) S::WatchPerson(*this, people_[i], *skeletons[i], kIdles[i]);
}

void AirportInteriorManager::Update() {
    const float dt = Engine::Time::deltaTime();
    for (size_t i = 0; i < people_.size(); ++i) {
        // Only the traveller being talked to moves their lips. The array counts from 0 and the
        // names from 1, so index 0 is Person1.
        people_[i].lipSync = currentTalker == PersonName(static_cast<int>(i) + 1);
        UpdateCharacter(people_[i], dt);
    }
}

// Conversations: the travellers talk only to someone wearing the tourist credential.

void AirportInteriorManager::ClickPerson(int n) {
    // Without the credential no talker is set, so nobody's lips move during the refusal.
    if (!S::Held(Airport::TouristCredential)) return S::Shout("need.credential");
    currentTalker = PersonName(n);
    S::ShowDialog("hit.person" + std::to_string(n));
}

void AirportInteriorManager::ShowPersonOptions(int n) {
    S::ShowOptions("show.person" + std::to_string(n) + ".options");
}

void AirportInteriorManager::ExitPersonConversation(int n) {
    currentTalker.clear();
    // n runs from 1 to 4; 0 would reach before the start of the array.
    S::StopTalking(people_[n - 1].skeleton);
}

// After the switch the answer changes, as MakeSwitch will not accept a second one.
void AirportInteriorManager::ClickBag() { S::Shout(S::Flag(Keys::SwitchDone) ? "switch.done" : "click.bag"); }

void AirportInteriorManager::PickUpCoffee() { PickUpItem(Airport::Coffee, false); }

// Ways out.

bool AirportInteriorManager::FinishIfLostOnWay(bool leavingTerminal) {
    if (!S::Flag(PrefsKeys::Lost)) return false;
    // With this loss reason the player may still walk to the neighbouring rooms. Leaving the
    // terminal ends the mission for any pending loss.
    if (!leavingTerminal && Tools::GetPrefString(PrefsKeys::LostKey, "") == kLost3) return false;
    GameController::Instance()->FinishMission();
    return true;
}

void AirportInteriorManager::Back() {
    // The order matters: FinishIfLostOnWay may finish the mission, and it is not evaluated at all
    // while actions are inactive.
    if (General::ActionsInactive || FinishIfLostOnWay(true)) return;
    // Stopped only on the way outside. ToCheckin and ToClaims leave the terminal sound running.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(MusicFx::AirportAmbience);
    Tools::LoadScene(Scenes::AirportExterior, SoundFx::Footsteps);
}

void AirportInteriorManager::ToCheckin() {
    if (General::ActionsInactive || FinishIfLostOnWay(false)) return;
    Tools::LoadScene(Scenes::AirportCheckin, SoundFx::Footsteps);
}

void AirportInteriorManager::ToClaims() {
    if (General::ActionsInactive || FinishIfLostOnWay(false)) return;
    Tools::LoadScene(Scenes::AirportClaims, SoundFx::Footsteps);
}

// Item use.

void AirportInteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    const bool queueTarget = S::Contains(target, "Position") || S::Contains(target, "Person");
    // An empty suitcase is turned away here, before the loop over the positions would hand it to
    // MakeSwitch.
    if (queueTarget && S::Contains(item, "Baggage") && !S::Contains(item, "Body") && !S::Contains(item, "Alcohol"))
        return S::Shout(S::Flag(Keys::SwitchDone) ? "switch.done" : "baggage.switch.empty");
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const std::string& a, const std::string& b) { return Combinations::Equals(key, a, b); };
    // Using the credential on a traveller does the same as clicking them.
    for (int n = 1; n <= 4; ++n)
        if (is(Airport::TouristCredential, PersonName(n))) return ClickPerson(n);
    // Must run before the next loop, which accepts any item on a position and would treat the
    // alcohol as an attempted switch.
    for (int n = 1; n <= 4; ++n)
        if (is(Airport::Alcohol, S::PositionKey(n))) return CleanBagWithAlcohol(n);
    // Whatever is still left counts as a switch, whether it was dropped on the suitcase's place or
    // on the traveller; MakeSwitch rejects what is not a suitcase.
    for (int n : kSwitchOrder)
        if (target == S::PositionKey(n) || target == PersonName(n)) return MakeSwitch(item, n);
    if (is(Airport::Coin, Airport::CoffeeMachine)) return UseCoin();
    if (is(Airport::Coffee, Airport::CoffeeMachine)) return S::Shout("use.coffee.on.machine");
    CombinationFailed();
}

// The coffee is faded in now, and the flag makes RestoreSceneState show it on later entries until
// it is taken.
void AirportInteriorManager::UseCoin() {
    HUD::Instance()->RemoveItem(Airport::Coin);
    SoundsManager::PlayEffect(SoundFx::MachineCoin);
    SoundsManager::PlayEffect(SoundFx::Cup);
    Tools::FadeInSprite(Airport::Coffee, PrefsKeys::Items);
    S::SetProgressFlag(Keys::CoinUsed, 1.0f);
}

void AirportInteriorManager::MakeSwitch(const std::string& item, int n) {
    const std::string plain = S::Colour(item);
    if (plain == Airport::LuggageTrolley) return CombinationFailed();
    // The full stored name, kept because this exact item goes into the briefcase below; the colour
    // alone would lose whether it was cleaned.
    const std::string bag = S::QueuedBag(n);
    const std::string colour = S::Colour(bag);
    if (S::Flag(Keys::SwitchDone)) return S::Shout("switch.done");
    if (!S::Held(Airport::TouristCredential)) return S::Shout("switch.not.wearing.credential");
    // Both objects are looked up before anything changes, so an unknown item leaves the queue and
    // the briefcase as they were.
    Engine::GameObject* out = QueueObject(n, colour);
    Engine::GameObject* in = QueueObject(n, plain);
    // Not a suitcase the queue knows (after the win any item reaches here): nothing to switch.
    if (!out || !in) return CombinationFailed();
    in->SetActive(true);
    // With equal colours the outgoing and incoming suitcase are one and the same object. It cannot
    // fade out and in at once, so SwitchFaded brings it back afterwards.
    same_ = plain == colour;
    // Stored before the fade starts, because SwitchFaded reads these members when it ends.
    bagToOut_ = out;
    switchedIn_ = item;
    Tools::FadeOutSprite(out, 0.5f, Engine::Bind(this, &AirportInteriorManager::SwitchFaded));
    const bool cleanIn = S::Contains(item, "Stickers");
    if (!same_) {
        Tools::FadeInSprite(in);
        ShowStickers(in, cleanIn);
    }
    HUD* hud = HUD::Instance();
    // The brought suitcase leaves first, which frees a place for the one taken from the queue.
    hud->RemoveItem(item);
    hud->AddItem(bag, true, true, false, false);
    // From now on this name is what stands at the position, for the next entry and for a later
    // cleaning.
    Tools::SetPrefString(S::PositionKey(n), item);
    S::SetFlag(Keys::SwitchDone, true);
    hud->ShowFinishMission();
    // The single winning switch: the cleaned red suitcase with the body, at position 1. It returns
    // before the thriller music and any loss.
    if (n == 1 && item == Airport::RedBaggageBodyNoStickers) return S::Win();
    PlayThriller();
    // Another colour is loss 1. The right colour is loss 2 if its stickers are still on, and loss
    // 3 if it was cleaned or its colour has no stickers to remove.
    if (!same_)
        S::MarkLost(1);
    else
        S::MarkLost(!cleanIn && out->Find(kStickers) ? 2 : 3);
}

void AirportInteriorManager::SwitchFaded() {
    Engine::GameObject* out = bagToOut_.Get();
    // The object may be gone by the time the fade ends.
    if (!out) return;
    out->SetActive(false);
    // For different colours the job is done once the old suitcase is off; the new one was already
    // faded in by MakeSwitch.
    if (!same_) return;
    out->SetActive(true);
    Tools::FadeInSprite(out);
    ShowStickers(out, S::Contains(switchedIn_, "Stickers"));
}

void AirportInteriorManager::CleanBagWithAlcohol(int n) {
    const std::string bag = S::QueuedBag(n);
    // The light blue name contains BlueBaggage too, so it is excluded explicitly; otherwise it
    // would count as having no stickers. Refusing cleaned names also keeps the NoStickers suffix
    // from being added twice.
    if (S::Contains(bag, "NoStickers") || (S::Contains(bag, "BlueBaggage") && !S::Contains(bag, "LightBlueBaggage")) ||
        S::Contains(bag, "GreenBaggage"))
        return S::Shout("nothing.to.clean");
    const std::string colour = S::Colour(bag);
    const bool own = S::Colour(Tools::GetDefaultBag(n)) == colour;
    Engine::GameObject* object = QueueObject(n, colour);
    Engine::GameObject* stickers = object ? object->Find(kStickers) : nullptr;
    // Leaves before any flag or name is written, so nothing is recorded as clean when there were
    // no stickers to fade.
    if (!stickers) return;
    // Off once faded, as a new entry shows a cleaned suitcase.
    Tools::FadeOutSprite(stickers, General::FadeSpeed,
                         [ref = Engine::Ref<Engine::GameObject>(stickers)] { Tools::DisableObject(ref.Get()); });
    SoundsManager::PlayEffect(SoundFx::Clean);
    // Stored by colour, which is how the baggage claim later decides between the plain and the
    // cleaned suitcase.
    S::SetFlag(colour + "StickersRemoved", true);
    // The suffix goes at the end, so RedBaggageBody becomes RedBaggageBodyNoStickers, the same
    // name MakeSwitch accepts as the winning one.
    Tools::SetPrefString(S::PositionKey(n), bag + "NoStickers");
    if (colour == Airport::RedBaggage && n == 1) {
        // The red body suitcase at its own place, now as clean as the one it replaced.
        Tools::AddProgressPref("picked_item_RedBaggageNoStickers", 1.0f);
        Tools::AddProgressPref("picked_item_RedBaggageBodyNoStickers", 1.0f);
        // Ends the tracks that PlayThriller started when the switch was lost.
        if (SoundsManager* sounds = SoundsManager::Instance()) {
            sounds->DestroyAudioSource(MusicFx::Thriller1);
            sounds->DestroyAudioSource(MusicFx::Thriller2);
        }
        // The loss is withdrawn before the win is recorded, so the two do not stand side by side.
        UndoLoss();
        S::Win();
        return;
    }
    // Cleaning changes only the reason here, not whether the mission is lost. A suitcase of the
    // position's default colour gets loss 3, which opens the ways to the neighbouring rooms; any
    // other colour keeps loss 1.
    Tools::SetPrefString(PrefsKeys::LostKey, own ? kLost3 : "mission.lost.1");
}
