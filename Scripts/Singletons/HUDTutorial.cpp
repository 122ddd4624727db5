// The OilStation tutorial: a step machine on the HUD over the overlay "HUD/Tutorial". Step n has
// four template objects, all inactive until their step shows: "Circle<n>" and "Background<n>"
// under CirclesTutorial, "Text<n>" and "Arrow<n>" under TextsTutorial; a step that points at the
// HUD rather than at the room keeps its four under a child "UI" of each parent. Every advance is
// saved as the mission's "TutorialStep", so a restarted room resumes where the player was.
// Steps 1 to 18 have objects; reaching a step without them ends the overlay.

#include <cstdint>
#include <exception>
#include <string>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Sequence.h"
#include "Engine/Tweens.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/OilStation.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

using Engine::GameObject;

namespace {

// Bit n stands for step n.
constexpr std::uint32_t kUISteps = 0x5B8CC;          // 2, 3, 6, 7, 11, 12, 13, 15, 16, 18: they point at the HUD
constexpr std::uint32_t kPanelSteps = 0x13088;       // 3, 7, 12, 13, 16: they happen inside the open panel
constexpr std::uint32_t kSmallPulseSteps = 0x48844;  // 2, 6, 11, 15, 18: the inventory button and the exit

constexpr float kPulseHalfSeconds = 0.3f;
constexpr const char* kDragCircle = "UI/Circle12";  // while it shows, slot clicks wait for a drag

bool InMask(std::uint32_t mask, int step) { return step >= 0 && step < 32 && ((mask >> step) & 1u) != 0; }

// The item a step has the player hold when the room resumes at it.
const char* PreselectedItem(int step) {
    switch (step) {
        case 4:
        case 17:
            return OilStation::IronRod;
        case 8:
            return Common::DeadBody;
        case 14:
            return OilStation::Barrel;
        default:
            return nullptr;
    }
}

struct StepObjects {
    GameObject* circle = nullptr;
    GameObject* background = nullptr;
    GameObject* text = nullptr;
    GameObject* arrow = nullptr;

    bool Complete() const { return circle && background && text && arrow; }
};

GameObject* Under(const Engine::Ref<GameObject>& parent, const std::string& path) {
    return parent ? parent->Find(path) : nullptr;
}

StepObjects FindStep(const HUD& hud, int step) {
    const std::string prefix = HUD::IsTutorialStepUI(step) ? "UI/" : "";
    const std::string n = std::to_string(step);
    return {Under(hud.circlesTutorial, prefix + "Circle" + n), Under(hud.circlesTutorial, prefix + "Background" + n),
            Under(hud.textsTutorial, prefix + "Text" + n), Under(hud.textsTutorial, prefix + "Arrow" + n)};
}

// Past the last step there are no objects, which is how the overlay ends; a step of the template
// that lacks one is a counted miss.
bool FindShowable(const HUD& hud, int step, StepObjects& out) {
    out = FindStep(hud, step);
    if (out.Complete()) return true;
    if (step >= 1 && step <= HUD::kTutorialSteps)
        Engine::Debug::LogMiss("object", "HUD/Tutorial step " + std::to_string(step));
    return false;
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void HideStep(const StepObjects& step) {
    for (GameObject* object : {step.circle, step.background, step.text, step.arrow}) SetActive(object, false);
}

}  // namespace

void HUD::DescribeTutorial(Engine::TypeInfo& t) {
    t.Operation("ResumeTutorial", &HUD::ResumeTutorial);
    t.Operation("UpdateTutorial", &HUD::UpdateTutorial);
    t.Operation("TurnOnTutorial", &HUD::TurnOnTutorial);
    t.Operation("TurnOffTutorial", &HUD::TurnOffTutorial);
    t.Operation("SkipTutorial", &HUD::SkipTutorial);
}

bool HUD::IsTutorialStepUI(int step) { return step <= kTutorialSteps && InMask(kUISteps, step); }

bool HUD::IsTutorialDragActivated() const {
    GameObject* circle = Under(circlesTutorial, kDragCircle);
    return circle && circle->activeSelf();
}

void HUD::ResumeTutorial(int step) {
    try {
        // After an earlier failure hid the overlay, the step resumed here must not run unseen.
        if (IsTutorial()) SetActive(tutorial.Get(), true);
        SetActive(circlesTutorial.Get(), true);
        SetActive(textsTutorial.Get(), true);
        // A room restarted at another step (a rolled-back mission) shows only its own step.
        if (step != tutorialStep) HideStep(FindStep(*this, tutorialStep));
        tutorialStep = step;

        StepObjects shown;
        if (!FindShowable(*this, step, shown)) {
            TurnOffTutorial();
            return;
        }
        shown.circle->SetActive(true);
        CreateElasticCircle(shown.circle);
        shown.background->SetActive(true);
        shown.text->SetActive(true);
        shown.arrow->SetActive(true);

        // Opening toggles, so a panel already open stays so.
        if (InMask(kPanelSteps, step) && !showingInventory) {
            initalizingTutorial = true;
            ShowInventory();
        }

        if (const char* item = PreselectedItem(step)) {
            GameObject* slot = gridManager ? gridManager->GetGridItem(item) : nullptr;
            GridItem* held = slot ? slot->GetComponent<GridItem>() : nullptr;
            if (!held) {
                TurnOffTutorial();
                return;
            }
            // In hand without its preview: the step's circle already points at where it goes.
            gridManager->selectedItem = held;
            UpdateMouseText(Tools::GetString("use_in", {Tools::GetString(item)}));
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("ResumeTutorial: ") + e.what());
        TurnOffTutorial();
    }
}

void HUD::UpdateTutorial() {
    if (Tools::GetPrefBool(PrefsKeysOileStation::TutorialStop)) return;
    try {
        const int old = tutorialStep;
        // Past the last step there is nothing to advance to (and no step number to overflow).
        if (old < 0 || old > kTutorialSteps) {
            TurnOffTutorial();
            return;
        }
        initalizingTutorial = false;
        tutorialStep = old + 1;
        Tools::SetPrefInt(PrefsKeysOileStation::TutorialStep, tutorialStep);

        StepObjects next;
        if (!FindShowable(*this, tutorialStep, next)) {
            TurnOffTutorial();
            return;
        }
        // Before the first step (the panel opened while the opening pager was up) nothing shows yet.
        const StepObjects last = FindStep(*this, old);
        SetActive(last.circle, false);
        next.circle->SetActive(true);
        CreateElasticCircle(next.circle);
        SetActive(last.background, false);
        next.background->SetActive(true);
        SetActive(last.text, false);
        SetActive(last.arrow, false);
        next.text->SetActive(true);
        next.arrow->SetActive(true);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("UpdateTutorial: ") + e.what());
        TurnOffTutorial();
    }
}

void HUD::CreateElasticCircle(GameObject* circle) {
    circleSequence.Kill();
    if (!circle) return;
    const bool small = InMask(kSmallPulseSteps, tutorialStep);
    const float grown = small ? 1.0f : 1.2f;
    const float rest = small ? 0.9f : 1.0f;
    Engine::Sequence pulse = Engine::Tweens::NewSequence();
    pulse.Append(Engine::Tweens::Scale(circle, grown, kPulseHalfSeconds))
        .Append(Engine::Tweens::Scale(circle, rest, kPulseHalfSeconds));
    pulse.SetLoops(-1).SetTarget(circle);
    circleSequence = pulse;
}

void HUD::TurnOffTutorial() {
    SetActive(Under(circlesTutorial, kDragCircle), false);
    initalizingTutorial = false;
    SetActive(circlesTutorial.Get(), false);
    SetActive(textsTutorial.Get(), false);
    SetActive(tutorial.Get(), false);
}

void HUD::TurnOnTutorial() {
    if (!IsTutorial()) return;
    SetActive(tutorial.Get(), true);
    SetActive(circlesTutorial.Get(), true);
    SetActive(textsTutorial.Get(), true);
}

void HUD::SkipTutorial() {
    Tools::SetPrefBool(PrefsKeysOileStation::TutorialStop, true);
    TurnOffTutorial();
}
