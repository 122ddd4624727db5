/*
 * Runs three number rings that must add up to the same sum in every column. Awake loads and checks
 * the saved rings and angles; RotateRing then turns one ring by a step, and Turn keeps number
 * list, angle and saved values in line. Once solved, the flags are saved, further turns are
 * blocked, and Success follows after a short wait, running the callback before the window closes.
 */
#include "Scripts/Managers/Bank/SafePuzzleModal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Engine/Image.h"
#include "Engine/Input.h"
#include "Engine/Screen.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/SimpleCast.h"

ENGINE_REGISTER_COMPONENT(SafePuzzleModal);

namespace {

using Keys = PrefsKeysBank;
constexpr float kBackdropAlpha = 0.5f;
constexpr float kStep = 30.0f;
constexpr float kMaxAngle = 360.0f - kStep;  // a full turn is back at 0
constexpr float kTurnSeconds = 0.5f;
constexpr float kSuccessWait = 1.0f;

// Keys count from 1 while the arrays count from 0: index 0 is stored as "Ring1", its angle as
// "Ring1Angle".
std::string RingKey(size_t index) { return "Ring" + std::to_string(index + 1); }

Engine::Image* Panel(Engine::GameObject* window) {
    Engine::GameObject* panel = window->Find("Panel");
    return panel ? panel->GetComponent<Engine::Image>() : nullptr;
}

}  // namespace

void SafePuzzleModal::Describe(Engine::TypeInfo& t) {
    t.Field("ring1", &SafePuzzleModal::ring1);
    t.Field("ring2", &SafePuzzleModal::ring2);
    t.Field("ring3", &SafePuzzleModal::ring3);
    t.Operation("RotateRing", &SafePuzzleModal::RotateRing);
    t.Operation("Close", &SafePuzzleModal::Close);
    t.Operation("Success", &SafePuzzleModal::Success);
}

const std::array<SafePuzzleModal::Ring, 3>& SafePuzzleModal::DefaultRings() {
    // Columns are read downwards across the rings: the first one starts as 3 + 1 + 8 = 12.
    static const std::array<Ring, 3> rings{{
        {3, 4, 2, 5, 6, 8, 0, 1, 3, 2, 7, 4},
        {1, 3, 0, 1, 5, 6, 2, 5, 8, 4, 9, 2},
        {8, 9, 2, 0, 2, 7, 3, 5, 1, 3, 7, 6},
    }};
    return rings;
}

Engine::GameObject* SafePuzzleModal::RingObject(size_t index) const {
    return (index == 0 ? ring1 : index == 1 ? ring2 : ring3).Get();
}

// The last number moves to the front: 3, 4, 2 ... 7, 4 becomes 4, 3, 4, 2 ... 7. Turn pairs this
// with a step of -30 degrees, and MoveRight with +30.
void SafePuzzleModal::MoveLeft(Ring& ring) {
    if (ring.empty()) return;
    ring.insert(ring.begin(), ring.back());
    ring.pop_back();
}

void SafePuzzleModal::MoveRight(Ring& ring) {
    if (ring.empty()) return;
    ring.push_back(ring.front());
    ring.erase(ring.begin());
}

bool SafePuzzleModal::Solved(const Ring& ring1, const Ring& ring2, const Ring& ring3) {
    if (ring1.size() != ring2.size() || ring1.size() != ring3.size() || ring1.empty()) return false;
    for (size_t i = 0; i < ring1.size(); ++i)
        if (int64_t{ring1[i]} + ring2[i] + ring3[i] != Sum) return false;
    return true;
}

// Tries each shift by comparing two pieces. For 2, 3, 1 against 1, 2, 3, shift 1 fits: 2, 3
// matches from the second place on, and the final 1 matches the start. The length check comes
// first because the comparisons rely on equal sizes.
bool SafePuzzleModal::IsRotationOf(const Ring& ring, const Ring& of) {
    if (ring.size() != of.size()) return false;
    if (ring.empty()) return true;
    for (size_t shift = 0; shift < of.size(); ++shift)
        if (std::equal(ring.begin(), ring.end() - static_cast<ptrdiff_t>(shift), of.begin() + static_cast<ptrdiff_t>(shift)) &&
            std::equal(ring.end() - static_cast<ptrdiff_t>(shift), ring.end(), of.begin()))
            return true;
    return false;
}

float SafePuzzleModal::NextAngle(float angle, int direction) {
    const float next = angle + static_cast<float>(direction) * kStep;
    // From 330 a step forward gives 360 and so 0, and -330 wraps likewise. Angles thus stay
    // between -330 and 330, the range Awake accepts.
    return next <= -360.0f || next >= 360.0f ? 0.0f : next;
}

// The stored rings and angles, so that an unsolved puzzle reopens as it was left. Turns only
// rotate a ring: a stored ring that is no rotation of its own numbers could never crack the safe,
// and an angle that no number of turns gives is none of the ring's; the default stands for either.
void SafePuzzleModal::Awake() {
    gameObject()->SetName(ObjectName);
    for (size_t i = 0; i < lists.size(); ++i) {
        const Ring& def = DefaultRings()[i];
        lists[i] = Tools::GetPrefIntArray(RingKey(i), def);
        if (!IsRotationOf(lists[i], def)) {
            Tools::LogOutOfRange("[SafePuzzleModal.Awake]", RingKey(i), Zeph::SimpleCast::Json(Zeph::Value(def)));
            lists[i] = def;
        }
        Engine::GameObject* ring = RingObject(i);
        // The ring's rotation in the scene is the fallback angle, or 0 if the ring object is
        // absent.
        const float current = ring ? ring->transform().localRotationZ : 0.0f;
        const std::string angleKey = RingKey(i) + "Angle";
        const std::string taken = Zeph::JsonNode::NumberText(current);
        std::optional<float> angle = Tools::GetPrefFloatInRange(angleKey, -kMaxAngle, kMaxAngle, taken);
        // Multiples of 30 are exact in a float, so comparing with zero is sound: -60 passes, 45
        // leaves 15 and is dropped.
        if (angle && std::fmod(*angle, kStep) != 0.0f) {
            Tools::LogOutOfRange("[SafePuzzleModal.Awake]", angleKey, taken);
            angle.reset();
        }
        angles[i] = angle.value_or(current);
        if (ring) ring->transform().localRotationZ = angles[i];
    }
}

void SafePuzzleModal::Show(Action callback) {
    successCallback = std::move(callback);
    Tools::HideBackButton();
    WindowStack::Open(this, Engine::Bind(this, &SafePuzzleModal::Close));
    if (Engine::Image* panel = Panel(gameObject())) Engine::Tweens::FadeImage(panel, kBackdropAlpha, 0.0f);
}

void SafePuzzleModal::RotateRing(int num) {
    if (done) return;
    SoundsManager::PlayEffect(SoundFx::PadlockMove);
    // The half of the screen that was tapped sets the direction: left is -1, right is 1.
    const int direction = Engine::Input::mousePosition().x < static_cast<float>(Engine::Screen::width() / 2) ? -1 : 1;
    Turn(num == 1 ? 0 : num == 2 ? 1 : 2, direction);
    if (!Solved(lists[0], lists[1], lists[2])) return;
    // Saved before the wait, so the solution is kept even if the window goes away before Success
    // runs.
    Tools::SetPrefBool(Keys::SafeCracked, true);
    Tools::SetPrefBool(Keys::SafeOpen, true);
    Tools::AddProgressPref(Keys::SafeCracked, 1.0f);
    done = true;
    Invoke("Success", kSuccessWait);
}

// Angle and list must move together, or the picture would no longer show the numbers being added.
// Both are saved before the half-second tween, which is only for show.
void SafePuzzleModal::Turn(size_t index, int direction) {
    angles[index] = NextAngle(angles[index], direction);
    Tools::SetPrefFloat(RingKey(index) + "Angle", angles[index]);
    if (direction < 0)
        MoveLeft(lists[index]);
    else
        MoveRight(lists[index]);
    Tools::SetPrefIntArray(RingKey(index), lists[index]);
    if (Engine::GameObject* ring = RingObject(index)) Engine::Tweens::RotateZ(ring, angles[index], kTurnSeconds);
}

// Solved, the window waits for its success: closing it now would leave the safe shut with the
// combination found.
void SafePuzzleModal::Close() {
    // Success empties the callback before it calls Close, so its own call gets past this line. A
    // solved window that never had a callback can close as well.
    if (done && successCallback) return;
    Tools::ShowBackButton();
    WindowStack::Close(this);
    if (Engine::Image* panel = Panel(gameObject()))
        Engine::Tweens::FadeImage(panel, 0.0f, 0.0f).OnComplete(Engine::Bind(this, &SafePuzzleModal::Destroy));
    else
        Destroy();
    if (HUD::Exists()) HUD::Instance()->AdvanceDialog();
}

void SafePuzzleModal::Success() {
    Action callback = std::move(successCallback);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly; Close
    // depends on that.
    successCallback = {};
    if (callback) callback();
    Close();
}

void SafePuzzleModal::Destroy() {
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}
