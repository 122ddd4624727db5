/*
 * Keeps the concierge's office in step with saved flags and the inventory. RestoreSceneState picks
 * the starting sprites from them, and the click handlers and DoCombination later change the same
 * flags and fade the sprites to match. Everything turns on ConciergeGuyLeft: until it is set,
 * clicks on the oar, the cards, the computer and the reader end in a refusal. ExitConcierge sets
 * it after an excuse and leaves the room at once, so the empty office is what the next entry
 * restores.
 */
#include "Scripts/Managers/Cruise/CruiseConciergeRoomManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseConciergeRoomManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr const char* kChair = "Chair";
constexpr const char* kReaderCard = "KeyCardReader";
constexpr const char* kOarShadow = "OarShadow";
constexpr const char* kOarSpot = "OarSpot";
constexpr const char* kExcuse = "concierge.excuse.";

}  // namespace

void CruiseConciergeRoomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("concierge", &CruiseConciergeRoomManager::concierge);
    t.Operation("ClickConcierge", &CruiseConciergeRoomManager::ClickConcierge);
    t.Operation("ShowConciergeOptions", &CruiseConciergeRoomManager::ShowConciergeOptions);
    t.Operation("ExitConcierge", &CruiseConciergeRoomManager::ExitConcierge);
    t.Operation("ExitConciergeConversation", &CruiseConciergeRoomManager::ExitConciergeConversation);
    t.Operation("PickUpOar", &CruiseConciergeRoomManager::PickUpOar);
    t.Operation("PickUpCard", &CruiseConciergeRoomManager::PickUpCard);
    t.Operation("ClickComputer", &CruiseConciergeRoomManager::ClickComputer);
    t.Operation("ClickCardReader", &CruiseConciergeRoomManager::ClickCardReader);
    t.Operation("Back", &CruiseConciergeRoomManager::Back);
}

bool CruiseConciergeRoomManager::ConciergeAway() { return Flag(Keys::ConciergeGuyLeft); }

// Not a silent query: when he is at his desk it also speaks the refusal line. Handlers use it as a
// guard and simply stop on true; use ConciergeAway where nothing should be said.
bool CruiseConciergeRoomManager::ConciergeThere() {
    if (ConciergeAway()) return false;
    Shout("concierge.right.there");
    return true;
}

// A stored 0 comes out as 1 and a stored 14 as 10, so the callers can build an excuse key from the
// result without checking it.
int CruiseConciergeRoomManager::ExcuseNumber() {
    return std::clamp(Tools::GetPrefInt(Keys::ConciergeExcuseNumber, 1), 1, Excuses);
}

// The first visit of the mission counts the oar as in its place.
void CruiseConciergeRoomManager::Start() {
    Tools::AddOnceReturnProgressPref(Cruise::Oar);
    CruiseManager::Start();
}

void CruiseConciergeRoomManager::RestoreSceneState() {
    if (ConciergeAway()) {
        RemoveCharacter(Cruise::Concierge);
    } else {
        // The chair has a sprite of its own, which stays faded out while his skeleton is shown and
        // is left visible once he is away.
        Tools::InitSpriteFadedOut(kChair);
        conciergeCharacter.skeleton = concierge;
        SetUpCharacter(conciergeCharacter, 2, 1);
    }
    // The third-class card shows in at most one place. Thrown away or held, it is neither among
    // the blanks nor in the reader; this test comes first, so it wins over CardInReader. In the
    // reader, the blanks' sprite is hidden; otherwise the reader's is.
    if (Flag(Keys::ThrownKeyCardToSea) || Held(Cruise::KeyCardThirdClass)) {
        HideItem(Cruise::KeyCardThirdClass);
        Tools::InitSpriteFadedOut(kReaderCard);
    } else if (Flag(Keys::CardInReader)) {
        HideItem(Cruise::KeyCardThirdClass);
    } else {
        Tools::InitSpriteFadedOut(kReaderCard);
    }
    if (Held(Cruise::Oar)) {
        HideItem(Cruise::Oar);
        Tools::InitSpriteFadedOut(kOarShadow);
    }
}

void CruiseConciergeRoomManager::Update() {
    // Same test as in RestoreSceneState: conciergeCharacter is set up only while he is here, so it
    // must not be animated after he has gone.
    if (!ConciergeAway()) AnimateCharacter(conciergeCharacter, Cruise::Concierge, Engine::Time::deltaTime(), true);
}

void CruiseConciergeRoomManager::ClickConcierge() {
    currentTalker = Cruise::Concierge;
    const std::string talked = std::string(PrefsKeys::CharacterTalked) + Cruise::Concierge;
    if (Flag(talked)) return ShowConciergeOptions();
    // Set before the first dialog starts, so the next click goes straight to the options.
    SetFlag(talked, true);
    ShowDialog("hit.concierge");
}

// One excuse a conversation: the next one he has not heard yet.
void CruiseConciergeRoomManager::ShowConciergeOptions() {
    const int n = ExcuseNumber();
    std::vector<std::string> others;
    // Collects the excuses that are not on offer: with n = 3 the list holds concierge.excuse.1, .2
    // and .4 to .10, nine keys in all.
    for (int i = 1; i <= Excuses; ++i)
        if (i != n) others.push_back(kExcuse + std::to_string(i));
    ShowOptions("show.concierge.options", others);
}

void CruiseConciergeRoomManager::ExitConcierge() {
    const int n = ExcuseNumber();
    // Excuse 9 stores 10. Excuse 10 stores nothing and saves the achievement instead, so the
    // number stays at 10 and that excuse is offered again.
    if (n < Excuses)
        Tools::SetPrefInt(Keys::ConciergeExcuseNumber, n + 1);
    else
        Achievements::Save(Achievements::CREATIVE_GENIUS);
    SetProgressFlag(Keys::ConciergeGuyLeft, 1.0f);
    ExitConciergeConversation();
    Back();
}

void CruiseConciergeRoomManager::ExitConciergeConversation() { EndConversation(conciergeCharacter); }

void CruiseConciergeRoomManager::PickUpOar() {
    if (ConciergeThere()) return;
    // If the HUD does not take the oar, nothing else may change: it stays in the room with its
    // shadow and its spot.
    if (!HUD::Instance()->AddItem(Cruise::Oar, true, true, true, false)) return;
    // Withdraws what Start recorded: once taken, the oar no longer counts as in its place.
    Tools::RemoveReturnProgressPref(Cruise::Oar);
    Show(kOarSpot, false);
    Tools::FadeOutSprite(kOarShadow);
}

void CruiseConciergeRoomManager::ReturnOar() {
    ReturnItem(Cruise::Oar, true);
    // The shadow is a separate sprite that PickUpOar faded out, so it is brought back here by
    // name.
    Tools::FadeInSprite(kOarShadow, PrefsKeys::Items);
}

void CruiseConciergeRoomManager::PickUpCard() {
    if (ConciergeThere()) return;
    // One third-class card at a time: a second is refused while the first is in the reader or in
    // hand, and after the win no more are given out.
    if (Flag(Keys::CardInReader) || Held(Cruise::KeyCardThirdClass) || Flag(PrefsKeys::Success))
        return Shout("dont.need.another.card");
    PickUpItem(Cruise::KeyCardThirdClass, true, true);
}

void CruiseConciergeRoomManager::ClickComputer() {
    if (ConciergeThere()) return;
    GoTo(Scenes::CruiseConciergeComputer);
}

void CruiseConciergeRoomManager::ClickCardReader() {
    if (!ConciergeThere()) TakeCardFromReader(kReaderCard, fading);
}

void CruiseConciergeRoomManager::Back() { GoTo(Scenes::CruiseConciergeCorridor, SoundFx::WoodDoorClose); }

void CruiseConciergeRoomManager::DoCombination(GridItem* item1, Interactable* item2) {
    // Tested before the chain because after the win the oar goes back whatever it is used on, even
    // with no target. Before the win it needs the wood frame, and item2 may be null, hence the
    // check.
    if (item1 && item1->itemName == Cruise::Oar &&
        (Flag(PrefsKeys::Success) || (item2 && item2->gameObject()->name() == Cruise::WoodFrame)))
        return ReturnOar();
    const auto firstClassOnReader = [] { Shout(ConciergeAway() ? "should.not.modify.card" : "concierge.right.there"); };
    // Shared by the reader and the computer, so either target gives the same result. The flag is
    // what RestoreSceneState and PickUpCard read later; the fade only shows the change now.
    const auto cardInReader = [] {
        HUD::Instance()->RemoveItem(Cruise::KeyCardThirdClass);
        SetProgressFlag(Keys::CardInReader, 1.0f);
        Tools::FadeInSprite(kReaderCard, PrefsKeys::SceneElements);
    };
    RunChain(GetCombination(item1, item2),
             {{Cruise::KeyCardFirstClass, Cruise::CardReader, firstClassOnReader},
              {Cruise::KeyCardFirstClass, Cruise::Computer, firstClassOnReader},
              {Cruise::KeyCardFirstClass, Cruise::HotelKeyCards,
               [] { Shout(ConciergeAway() ? "should.return.first.class.key" : "concierge.right.there"); }},
              // back among the blanks only once nothing of the mission needs it
              {Cruise::KeyCardThirdClass, Cruise::HotelKeyCards,
               [this] {
                   // Refusing comes before both changes, so a card that is still needed keeps its
                   // stored number and stays with the player.
                   if (ThirdClassCardNeeded()) return Shout("might.need");
                   Tools::SetPrefString(Keys::ThirdClassCardNumber, "");
                   ReturnItem(Cruise::KeyCardThirdClass, true);
               }},
              {Cruise::Spoon, Cruise::Concierge, [] { Shout("use.spoon.on.concierge"); }},
              {Cruise::KeyCardThirdClass, Cruise::CardReader, cardInReader},
              {Cruise::KeyCardThirdClass, Cruise::Computer, cardInReader}});
}
