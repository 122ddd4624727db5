/*
 * Runs a small state machine behind one keypad: digits collect in currentFlight, the fourth starts
 * Loading, and CheckResult then opens the passenger list, shows the hacker screen or reports an
 * error that Reset clears. With the list open the same keys pick a passenger and print a ticket.
 * The screen's state lives in the members, while the ticket's number and whether it lies in the
 * printer are stored, because the baggage claim reads that number later.
 */
#include "Scripts/Managers/Airport/AirportComputerManager.h"

#include <array>

#include "Engine/Sequence.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Airport.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAirport.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Airport/AirportState.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AirportComputerManager);

namespace {

using Keys = PrefsKeysAirport;
using S = AirportState;

// Passenger rows 1 to 8 and the numbers their tickets carry.
constexpr std::array<int, 8> kTickets{12, 4, 5, 2, 1, 6, 11, 3};
// Seconds for one fade. Loading chains four of them, so the result appears about 1.2 seconds after
// the text starts to blink.
constexpr float kBlink = 0.3f;

// Switches the whole object that carries the text; an unassigned reference is ignored.
void Show(const Engine::Ref<Engine::Text>& text, bool shown) {
    if (Engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}


}  // namespace

void AirportComputerManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("flightFixed", &AirportComputerManager::flightFixed);
    t.Field("flightText", &AirportComputerManager::flightText);
    t.Field("errorText", &AirportComputerManager::errorText);
    t.Field("loadingText", &AirportComputerManager::loadingText);
    t.Field("hackerText", &AirportComputerManager::hackerText);
    t.Field("list", &AirportComputerManager::list);
    t.Field("redDot", &AirportComputerManager::redDot);
    t.Field("greenDot", &AirportComputerManager::greenDot);
    // Loading and Reset are also passed to Invoke as strings, so a rename has to change both
    // places.
    t.Operation("ClickPad", &AirportComputerManager::ClickPad);
    t.Operation("PickUpTicket", &AirportComputerManager::PickUpTicket);
    t.Operation("Back", &AirportComputerManager::Back);
    t.Operation("ToCheckin", &AirportComputerManager::ToCheckin);
    t.Operation("Loading", &AirportComputerManager::Loading);
    t.Operation("Reset", &AirportComputerManager::Reset);
    t.Operation("CheckResult", &AirportComputerManager::CheckResult);
}

void AirportComputerManager::Start() {
    S::StartTerminalAmbience();
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

// The screen is room state: every entry starts with an empty field and the list hidden. Only the
// printed ticket is the mission's.
void AirportComputerManager::RestoreSceneState() {
    // The ticket lies in the printer only while it is marked as printed and not carried. One that
    // was picked up or thrown away stays hidden.
    if (S::Held(Airport::Ticket) || !S::Flag(Keys::TicketPrinted)) Tools::InitSpriteFadedOut(Airport::Ticket);
    Show(list, false);
    Show(errorText, false);
    Show(loadingText, false);
    Show(hackerText, false);
    Show(redDot, false);
    Show(greenDot, false);
    // Puts the placeholders back for ClickPad to fill. currentFlight, disabled and showingList are
    // not touched here; they start from their initialisers in the class.
    if (Engine::Text* t = flightText.Get()) t->text = EmptyFlight;
}

// Row 5 reads index 4 and gives 1, which is CorrectTicket. The range test comes first, so a bad
// row never reaches the array.
int AirportComputerManager::TicketOfRow(int row) { return row >= 1 && row <= 8 ? kTickets[row - 1] : 0; }

// Replacing "_" by "2" in "_  _  _  _" gives "2  _  _  _". The next call finds the second
// placeholder, so digits fill in from the left. An empty search text, or one not found, returns
// the source unchanged.
std::string AirportComputerManager::ReplaceFirstOccurrence(const std::string& source, const std::string& find,
                                                           const std::string& replace) {
    const auto at = source.find(find);
    if (find.empty() || at == std::string::npos) return source;
    return source.substr(0, at) + replace + source.substr(at + find.size());
}

void AirportComputerManager::ClickPad(int num) {
    // Has to be tested before disabled: Loading sets that flag and a correct flight number never
    // clears it, so the other order would leave the list without working keys.
    if (showingList) {
        if (num >= 1 && num <= 8)
            PrintTicket(TicketOfRow(num));
        else
            Play(SoundFx::AccessError);
        return;
    }
    if (disabled) return;
    // A key that sends -1 is no digit; it sounds the error and leaves the entry as it is.
    if (num == -1) return Play(SoundFx::AccessError);
    Play(SoundFx::KeyDown);
    const std::string digit = std::to_string(num);
    currentFlight += digit;
    if (Engine::Text* t = flightText.Get()) t->text = ReplaceFirstOccurrence(t->text, "_", digit);
    // Tested after the digit is drawn, so the full number stays visible for a quarter of a second
    // before Loading hides it.
    if (currentFlight.size() == 4) Invoke("Loading", 0.25f);
}

void AirportComputerManager::Loading() {
    Play(SoundFx::DiskRead);
    Show(flightText, false);
    Show(flightFixed, false);
    // Stays set until Reset, which only follows a wrong number.
    disabled = true;
    Engine::Text* loading = loadingText.Get();
    // Without a loading text there is no blink to wait for, so the result is worked out at once
    // and the keypad does not hang.
    if (!loading) return CheckResult();
    loading->gameObject()->SetActive(true);
    Engine::Sequence blink = Engine::Tweens::NewSequence();
    // The fades run one after another and end at full alpha, so the text is left opaque when
    // CheckResult hides it.
    for (float alpha : {0.0f, 1.0f, 0.0f, 1.0f}) blink.Append(Engine::Tweens::FadeText(loading, alpha, kBlink));
    blink.OnComplete(Engine::Bind(this, &AirportComputerManager::CheckResult));
}

void AirportComputerManager::CheckResult() {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::DiskRead);
    Show(loadingText, false);
    if (currentFlight == CorrectFlight) {
        Show(redDot, false);
        Show(greenDot, true);
        // From here on ClickPad reads keys as passenger rows instead of digits.
        showingList = true;
        Play(SoundFx::AccessOk);
        Show(list, true);
    } else if (currentFlight == Hacker) {
        // The keypad stays dead until the next entry.
        Show(redDot, false);
        Show(greenDot, true);
        Show(flightText, false);
        Show(hackerText, true);
        Play(SoundFx::AccessOk);
        Achievements::Save(Achievements::HACKER_PH);
    } else {
        Show(greenDot, false);
        Show(redDot, true);
        Play(SoundFx::AccessError);
        Show(flightText, false);
        Show(errorText, true);
        // The error stays up for two seconds; Reset then empties the entry and accepts digits
        // again.
        Invoke("Reset", 2.0f);
    }
}

void AirportComputerManager::Reset() {
    Show(redDot, false);
    Show(greenDot, false);
    disabled = false;
    currentFlight.clear();
    Show(flightText, true);
    Show(flightFixed, true);
    Show(errorText, false);
    // Without fresh placeholders ReplaceFirstOccurrence would find no "_" and new digits would not
    // appear.
    if (Engine::Text* t = flightText.Get()) t->text = EmptyFlight;
}

void AirportComputerManager::PrintTicket(int value) {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
    // Both refusals come before the number is stored. Otherwise choosing another passenger would
    // silently change the number of a ticket already lying in the printer or being carried.
    if (S::Flag(Keys::TicketPrinted)) return S::Shout("ticket.already.there");
    if (S::Held(Airport::Ticket)) return S::Shout("ticket.already.have");
    Tools::SetPrefInt(Keys::TicketNumber, value);
    S::SetFlag(Keys::TicketPrinted, true);
    Tools::FadeInSprite(Airport::Ticket, PrefsKeys::SceneElements);
    Play(SoundFx::FaxPrint);
}

// The ticket leaves the printer only once the briefcase took it; a full one leaves it lying.
void AirportComputerManager::PickUpTicket() {
    if (!PickUpItem(Airport::Ticket, true)) return;
    S::SetFlag(Keys::TicketPrinted, false);
    // The default of -1 keeps a missing number from matching CorrectTicket. Progress is earned
    // when the right ticket is taken, not when it is printed.
    if (Tools::GetPrefInt(Keys::TicketNumber, -1) == CorrectTicket) S::SetProgressFlag(Keys::CorrectTicket, 2.0f);
}

void AirportComputerManager::Back() {
    // Leaving during the blink bypasses the stop in CheckResult, so the disk sound is ended here
    // too.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::DiskRead);
    Tools::LoadScene(Scenes::AirportCheckin, SoundFx::Footsteps);
}

// Nothing here takes an item; after the win every pair reaches the room, which still says so.
void AirportComputerManager::DoCombination(GridItem*, Interactable*) { CombinationFailed(); }
