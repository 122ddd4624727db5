/*
 * Runs a login pad and the client list behind it. ClickPad collects digits in currentPassword and
 * mirrors them in the password text; the fourth sets judging and starts ListRoutine or
 * ErrorRoutine, each of which clears judging at its end. Keys are ignored meanwhile, so the two
 * routines do not overlap. LoginFound makes later entries start at the list, whose rows NumberRows
 * prepares on entry.
 */
#include "Scripts/Managers/Bank/BankComputerManager.h"

#include <algorithm>
#include <sstream>

#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"

ENGINE_REGISTER_COMPONENT(BankComputerManager);

namespace {
using Keys = PrefsKeysBank;
// Has to equal the length of the login codes and the number of blanks in EMPTY_FIELD.
constexpr size_t kLoginLength = 4;

void Show(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null when the row, the child or its text is absent, and callers then leave that part out.
Engine::Text* TextOf(Engine::GameObject* row, const char* path) {
    Engine::GameObject* o = row ? row->Find(path) : nullptr;
    return o ? o->GetComponent<Engine::Text>() : nullptr;
}
}  // namespace

void BankComputerManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Field("login", &BankComputerManager::login);
    t.Field("error", &BankComputerManager::error);
    t.Field("list", &BankComputerManager::list);
    t.Field("password", &BankComputerManager::password);
    t.Field("loadingText", &BankComputerManager::loadingText);
    t.Field("content", &BankComputerManager::content);
    t.Operation("ClickPad", &BankComputerManager::ClickPad);
    t.Operation("ClickCorrectItem", &BankComputerManager::ClickCorrectItem);
    t.Operation("Back", &BankComputerManager::Back);
}

std::string BankComputerManager::SurnameFirst(const std::string& name) {
    std::istringstream in(name);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.size() < 2) return words.empty() ? std::string() : words.front();
    std::string first = words.front();
    // Middle words stay with the first name: "A B C" becomes "C, A B". Runs of spaces shrink to
    // one, as the words are split at whitespace.
    for (size_t i = 1; i + 1 < words.size(); ++i) first += " " + words[i];
    return words.back() + ", " + first;
}

// Each row keeps the box number of its place in the scene; the list shows them by surname.
void BankComputerManager::NumberRows() {
    Engine::GameObject* rows = content.Get();
    if (!rows) return;
    std::vector<std::pair<std::string, Engine::GameObject*>> sorted;
    // Numbers come from the scene order, so they are given before the rows move: the third child
    // gets 1002 wherever it ends up in the list.
    for (size_t i = 0; i < rows->childCount(); ++i) {
        Engine::GameObject* row = rows->GetChild(i);
        std::string name;
        // This rewrites the text and must run once per loaded scene: a second pass would turn "C,
        // A B" into "B, C, A". A row without a name keeps an empty key and sorts first.
        if (Engine::Text* text = TextOf(row, "Name")) name = text->text = SurnameFirst(text->text);
        if (Engine::Text* number = TextOf(row, "Button/Text")) number->text = std::to_string(FIRST_BOX + static_cast<int>(i));
        sorted.emplace_back(name, row);
    }
    // Stable, so rows with equal names keep their scene order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Going upwards, each row is put behind those already placed, so earlier positions are not
    // disturbed.
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i].second->SetSiblingIndex(static_cast<int>(i));
}

void BankComputerManager::RestoreSceneState() {
    NumberRows();
    const bool found = Flag(Keys::LoginFound);
    Show(login.Get(), !found);
    Show(list.Get(), found);
    Show(error.Get(), false);
    if (Engine::Text* loading = loadingText.Get()) loading->gameObject()->SetActive(false);
    if (Engine::Text* field = password.Get()) field->text = EMPTY_FIELD;
}

void BankComputerManager::UpdateField(const std::string& value) {
    Engine::Text* field = password.Get();
    if (!field) return;
    // Only the first blank left is filled and the spaces stay: "_ _ _ _" becomes "9 _ _ _", then
    // "9 1 _ _".
    if (const auto at = field->text.find('_'); at != std::string::npos) field->text.replace(at, 1, value);
}

void BankComputerManager::ClickPad(int num) {
    Engine::Text* loading = loadingText.Get();
    if (Flag(Keys::LoginFound) || judging || (loading && loading->gameObject()->activeSelf())) return;
    // -1 only sounds an error and keeps the digits typed so far; other values outside 0 to 9 do
    // nothing.
    if (num == -1) return SoundsManager::PlayEffect(SoundFx::AccessError);
    if (num < 0 || num > 9) return;
    const std::string digit = std::to_string(num);
    currentPassword += digit;
    UpdateField(digit);
    if (currentPassword.size() < kLoginLength) return;
    // Set before the routine starts, so a key pressed during its first wait cannot add a fifth
    // digit.
    judging = true;
    if (currentPassword == CORRECT_LOGIN) {
        // Recorded before the loading display, so leaving during it does not lose the login.
        SetProgressFlag(Keys::LoginFound, 1.0f);
        StartRoutine(ListRoutine());
    } else {
        StartRoutine(ErrorRoutine(currentPassword));
    }
}

Engine::Routine BankComputerManager::ListRoutine() {
    co_await Engine::WaitForSeconds(0.3f);
    Show(login.Get(), false);
    SoundsManager::PlayEffect(SoundFx::TerminalOk);
    SoundsManager::PlayEffect(SoundFx::DiskRead);
    BlinkLoading();
    co_await Engine::WaitForSeconds(2.0f);
    EndLoading();
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::DiskRead);
    Show(list.Get(), true);
    judging = false;
}

// The code is taken by value: the routine lives on across its waits and clears currentPassword
// itself.
Engine::Routine BankComputerManager::ErrorRoutine(std::string code) {
    co_await Engine::WaitForSeconds(0.3f);
    Show(login.Get(), false);
    SoundsManager::PlayEffect(SoundFx::TerminalError);
    Show(error.Get(), true);
    if (code == NASH) Shout("had.to.try.nash");
    if (code == AGENT) Shout("had.to.try.0719");
    co_await Engine::WaitForSeconds(2.0f);
    Show(error.Get(), false);
    // The digits and their display are reset together, before the pad shows again, so both start
    // from nothing.
    currentPassword.clear();
    if (Engine::Text* field = password.Get()) field->text = EMPTY_FIELD;
    Show(login.Get(), true);
    judging = false;
}

void BankComputerManager::BlinkLoading() {
    Engine::Text* loading = loadingText.Get();
    if (!loading) return;
    // Ends an earlier loop first, so two never fade the same text.
    blinkingSecuence.Kill();
    loading->gameObject()->SetActive(true);
    blinkingSecuence = Engine::Tweens::NewSequence();
    // One round lasts 1.5: a pause, a fade out and a fade in. The loop has no end of its own, so
    // EndLoading has to kill it.
    blinkingSecuence.AppendInterval(0.5f)
        .Append(Engine::Tweens::FadeText(loading, 0.0f, 0.5f))
        .Append(Engine::Tweens::FadeText(loading, 1.0f, 0.5f));
    blinkingSecuence.SetLoops(-1);
}

void BankComputerManager::EndLoading() {
    if (Engine::Text* loading = loadingText.Get()) loading->gameObject()->SetActive(false);
    blinkingSecuence.Kill();
    blinkingSecuence = {};
}

void BankComputerManager::ClickCorrectItem() {
    Shout(Flag(Keys::PassportInSecurityBox) || Held(Bank::Passport) ? "computer.list.clicked.friz"
                                                                    : "computer.list.clicked.friz.no.passport");
}

void BankComputerManager::Back() {
    // The player can leave while ListRoutine still waits, before it stops the disk sound itself.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::DiskRead);
    Tools::LoadScene(Scenes::BankOffice);
}

void BankComputerManager::DoCombination(GridItem*, Interactable*) { CombinationFailed(); }
