/*
 * Takes a door code digit by digit, answers with tones and lights, and opens the office on a
 * match. ClickNum does the work on the digits kept in code, while erroring and unlocked shut the
 * keys as long as a result is shown. After an error a delayed CleanLights frees the keys; after a
 * match a delayed ToRoom changes the scene. The tuner is a separate window that may be open
 * meanwhile, and ClickNum then moves its needle.
 */
#include "Scripts/Managers/Cruise/CruiseConciergePadManager.h"

#include <array>

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Cruise/TunerModal.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/TemplateInstance.h"

ENGINE_REGISTER_COMPONENT(CruiseConciergePadManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr float kErrorHold = 0.5f;
constexpr float kToRoomDelay = 0.5f;
constexpr const char* kTunerTemplate = "Prefabs/Cruise/TunerModal";

}  // namespace

void CruiseConciergePadManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("ledRed", &CruiseConciergePadManager::ledRed);
    t.Field("ledGreen", &CruiseConciergePadManager::ledGreen);
    t.Field("reds", &CruiseConciergePadManager::reds);
    t.Field("green", &CruiseConciergePadManager::green);
    t.Field("blues", &CruiseConciergePadManager::blues);
    t.Operation("ClickNum", &CruiseConciergePadManager::ClickNum);
    t.Operation("ShowTuner", &CruiseConciergePadManager::ShowTuner);
    // ClickNum reaches CleanLights and ToRoom through Invoke with these strings, so a rename has
    // to cover both places.
    t.Operation("CleanLights", &CruiseConciergePadManager::CleanLights);
    t.Operation("Back", &CruiseConciergePadManager::Back);
    t.Operation("ToRoom", &CruiseConciergePadManager::ToRoom);
}

bool CruiseConciergePadManager::IsCorrect(const std::string& typed) {
    return typed == CODE_MELODY || typed == CODE_CORRECT;
}

SoundFx CruiseConciergePadManager::GetAudio(int n) {
    static constexpr std::array<SoundFx, 10> kTones{SoundFx::A, SoundFx::As, SoundFx::B,  SoundFx::C, SoundFx::Cs,
                                                    SoundFx::D, SoundFx::Ds, SoundFx::E,  SoundFx::F, SoundFx::Fs};
    // The digit is the index: 1 gives As, 6 gives Ds and 9 gives Fs. Zero and values outside the
    // range give A, so the table is not read past its end.
    return n >= 1 && n <= 9 ? kTones[static_cast<size_t>(n)] : SoundFx::A;
}

void CruiseConciergePadManager::RestoreSceneState() {
    Show(ledRed, false);
    Show(ledGreen, false);
    code.clear();
    unlocked = false;
    if (Flag(Keys::OpenTuner)) {
        // Cleared before the window opens, so one request from the corridor opens the tuner once.
        SetFlag(Keys::OpenTuner, false);
        ShowTuner();
    }
    CleanLights();
}

// One tuner at a time: the one already open (from the inventory, say) is the one the keys move.
void CruiseConciergePadManager::ShowTuner() {
    if (Engine::GameObject::FindGlobal(TunerModal::ObjectName)) return;
    if (TunerModal* tuner = InstantiateTemplate<TunerModal>(kTunerTemplate)) {
        tuner->Show({});
        tuner->MoveTunerDown();
    }
}

// Serves as the reset on entry and as the timed end of an error; lowering erroring is what lets
// ClickNum take digits again.
void CruiseConciergePadManager::CleanLights() {
    Show(reds, 0, reds.size(), false);
    Show(green, 0, green.size(), false);
    Show(blues, 0, blues.size(), false);
    erroring = false;
}

void CruiseConciergePadManager::ClickNum(int n) {
    // A result on the lights (the error, or the door opening) takes no more digits.
    if (erroring || unlocked) return;
    // Until the tuner puzzle is done a key gives only this remark: no tone, no needle movement and
    // no stored digit.
    if (!Flag(Keys::TunerPuzzleDone)) return Shout("need.to.figure.out.some.clue");
    SoundsManager::PlayEffect(GetAudio(n));
    if (Engine::GameObject* open = Engine::GameObject::FindGlobal(TunerModal::ObjectName))
        if (TunerModal* tuner = open->GetComponent<TunerModal>()) tuner->MoveNeedle(NeedlePosition(n));
    code += std::to_string(n);
    // This counts characters, so n has to be a single digit from 0 to 9.
    const size_t length = code.size();
    // The end of the range is exclusive: the third digit lights index 2 alone. The last digit
    // lights no blue, since green or red replaces the row, and so only CodeLength - 1 blues are
    // put out below.
    if (length < CodeLength) return Show(blues, length - 1, length, true);
    Show(blues, 0, CodeLength - 1, false);
    if (IsCorrect(code)) {
        Show(green, 0, CodeLength, true);
        // Not lowered again here, so neither another digit nor Back gets in before ToRoom runs.
        unlocked = true;
        SetProgressFlag(Keys::ConciergeDoorUnlocked, 1.0f);
        SoundsManager::PlayEffect(SoundFx::AccessOk);
        Invoke("ToRoom", kToRoomDelay);
        return;
    }
    Show(reds, 0, CodeLength, true);
    SoundsManager::PlayEffect(SoundFx::AccessError);
    erroring = true;
    // The digits go at once but the red lights stay for half a second, and erroring keeps the keys
    // shut in between.
    code.clear();
    Invoke("CleanLights", kErrorHold);
}

void CruiseConciergePadManager::DoCombination(GridItem* item1, Interactable* item2) {
    const std::string key = GetCombination(item1, item2);
    // The pad and each of its ten keys are separate targets, so eleven entries share one action
    // and the tuner works on any of them.
    std::vector<Use> chain{{Cruise::Tuner, Cruise::KeyPad, [this] { ShowTuner(); }}};
    for (int d = 0; d <= 9; ++d)
        chain.push_back({Cruise::Tuner, std::string(Cruise::KeyPad) + std::to_string(d), [this] { ShowTuner(); }});
    RunChain(key, chain);
}

void CruiseConciergePadManager::Back() {
    if (unlocked) return;  // the office opens in a moment
    GoTo(Scenes::CruiseConciergeCorridor);
}

void CruiseConciergePadManager::ToRoom() { GoTo(Scenes::CruiseConciergeRoom); }
