/*
 * Collects two typed digits, judges them as a cabin number, shows the matching panel and returns
 * the screen to blank. ClickPad gathers the digits in currentNumber and mirrors them in the text
 * field, ErrorFor decides, and ShowResult plays the answer over time. The showing flag ties them
 * together: ClickPad raises it and ShowResult lowers it at its end.
 */
#include "Scripts/Managers/Cruise/CruiseConciergeComputerManager.h"

#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseConciergeComputerManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr float kBeforeResult = 0.3f;
constexpr float kResultHold = 2.0f;
constexpr const char* kEmptyReader = "EmptyCardReader";
constexpr const char* kFullReader = "NonEmptyCardReader";

}  // namespace

void CruiseConciergeComputerManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("createKey", &CruiseConciergeComputerManager::createKey);
    t.Field("error1", &CruiseConciergeComputerManager::error1);
    t.Field("error2", &CruiseConciergeComputerManager::error2);
    t.Field("error3", &CruiseConciergeComputerManager::error3);
    t.Field("success", &CruiseConciergeComputerManager::success);
    t.Field("number", &CruiseConciergeComputerManager::number);
    t.Field("loadingText", &CruiseConciergeComputerManager::loadingText);
    t.Operation("ClickPad", &CruiseConciergeComputerManager::ClickPad);
    t.Operation("ClickCardReader", &CruiseConciergeComputerManager::ClickCardReader);
    t.Operation("Back", &CruiseConciergeComputerManager::Back);
    t.Operation("EndLoading", &CruiseConciergeComputerManager::EndLoading);
}

void CruiseConciergeComputerManager::RestoreSceneState() {
    const bool card = Flag(Keys::CardInReader);
    // The scene holds a sprite for each state of the reader; the one that contradicts the flag is
    // switched off.
    if (Engine::GameObject* reader = Engine::GameObject::FindGlobal(card ? kEmptyReader : kFullReader))
        reader->SetActive(false);
    for (const auto* panel : {&error1, &error2, &error3, &success}) Show(*panel, false);
    Show(createKey, true);
    currentNumber.clear();
    if (Engine::Text* field = number.Get()) field->text = EmptyField;
}

// The order matters: a missing card outranks any complaint about the number, so "00" without a
// card gives 2, not 1. With the card in, "00" gives 1, "27" gives 3 and "13" gives 0.
int CruiseConciergeComputerManager::ErrorFor(const std::string& cabin, bool cardInReader) {
    if (!cardInReader) return 2;
    if (cabin == "00") return 1;
    if (!cabin.empty() && cabin[0] == '2') return 3;
    return 0;
}

// Fills the first free place: "_ _" with "1" becomes "1 _", and that with "3" becomes "1 3". A
// text with no place left comes back unchanged.
std::string CruiseConciergeComputerManager::UpdateField(const std::string& text, const std::string& value) {
    const auto at = text.find('_');
    return at == std::string::npos ? text : text.substr(0, at) + value + text.substr(at + 1);
}

void CruiseConciergeComputerManager::EndLoading() {
    if (Engine::Text* loading = loadingText.Get()) {
        // The tween is killed before its object is hidden, so it does not go on animating an
        // inactive text.
        Engine::Tweens::Kill(loading);
        loading->gameObject()->SetActive(false);
    }
}

void CruiseConciergeComputerManager::ClickPad(int num) {
    if (showing) return;
    if (num < 0 || num > 9) return SoundsManager::PlayEffect(SoundFx::AccessError);
    const std::string digit = std::to_string(num);
    // Holds for the first digit only, since the second finds one character already stored: the
    // loading text goes when typing begins.
    if (currentNumber.size() != 1) EndLoading();
    currentNumber += digit;
    if (Engine::Text* field = number.Get()) field->text = UpdateField(field->text, digit);
    if (currentNumber.size() != 2) return;
    const int error = ErrorFor(currentNumber, Flag(Keys::CardInReader));
    if (error == 0) {
        // Any accepted cabin is stored, and a later one overwrites it; progress is added only when
        // it equals DeadBodyRoom.
        Tools::SetPrefString(Keys::ThirdClassCardNumber, currentNumber);
        if (currentNumber == Keys::DeadBodyRoom) Tools::AddProgressPref(Keys::ThirdClassCardNumberCorrect, 1.0f);
    }
    // Indexed by the result of ErrorFor, so success has to stay at 0 and the errors at 1 to 3.
    const Engine::Ref<Engine::GameObject>* panels[] = {&success, &error1, &error2, &error3};
    // Raised before the routine runs, so digits tapped during its first 0.3 seconds are refused
    // too.
    showing = true;
    StartRoutine(ShowResult(panels[error]->Get(), error == 0));
}

Engine::Routine CruiseConciergeComputerManager::ShowResult(Engine::GameObject* panel, bool ok) {
    // The panel is used again after each wait, so it is kept in a Ref over them instead of through
    // the bare pointer.
    Engine::Ref<Engine::GameObject> shown(panel);
    co_await Engine::WaitForSeconds(kBeforeResult);
    Show(createKey, false);
    SoundsManager::PlayEffect(ok ? SoundFx::TerminalOk : SoundFx::TerminalError);
    Show(shown, true);
    co_await Engine::WaitForSeconds(kResultHold);
    Show(shown, false);
    currentNumber.clear();
    if (Engine::Text* field = number.Get()) field->text = EmptyField;
    Show(createKey, true);
    // Has to come last: new digits are welcome only once currentNumber and the field are blank
    // again.
    showing = false;
}

void CruiseConciergeComputerManager::ClickCardReader() {
    if (TakeCardFromReader(kFullReader, fading)) Tools::FadeInSprite(kEmptyReader, PrefsKeys::SceneElements);
}

void CruiseConciergeComputerManager::DoCombination(GridItem* item1, Interactable* item2) {
    RunChain(GetCombination(item1, item2),
             {{Cruise::KeyCardFirstClass, Cruise::CardReader,
               [] { Shout("should.not.modify.card"); }},
              {Cruise::KeyCardThirdClass, Cruise::CardReader, [] {
                   HUD::Instance()->RemoveItem(Cruise::KeyCardThirdClass);
                   // ClickPad reads this flag when the second digit arrives; from here on error 2
                   // no longer applies.
                   SetFlag(Keys::CardInReader, true);
                   Tools::FadeInSprite(kFullReader, PrefsKeys::SceneElements);
                   Tools::FadeInSprite(kEmptyReader, PrefsKeys::SceneElements);
               }}});
}

void CruiseConciergeComputerManager::Back() { GoTo(Scenes::CruiseConciergeRoom); }
