/*
 * Moves the player and the scaffold together, one level a tap. Open puts the control up from its
 * prefab; GoUp and GoDown both end in Ride, which checks the level and the refusals and then
 * starts a scene load whose arrival step stores the new level through UpdateScaffoldPosition. The
 * stored level outlives the scene and is read through Position, while riding belongs to this one
 * control and blocks further taps and closing until the scene change removes it.
 */
#include "Scripts/Managers/Rocketry/RocketryScaffoldControl.h"

#include <algorithm>
#include <array>

#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Rocketry.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/BaseManager.h"
#include "Scripts/Managers/RoomHelpers.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryScaffoldControl);

namespace {

using Keys = PrefsKeysRocketry;

// The levels in order, with what refuses a ride up or down from each (empty: the ride goes).
struct Level {
    std::string scene;
    std::string upRefusal;
    std::string downRefusal;
};
const std::array<Level, 6>& Levels() {
    static const std::array<Level, 6> levels{{
        {Scenes::RocketryAlley, "", "scaffold.on.street"},
        {Scenes::RocketryConstruction1, "", ""},
        {Scenes::RocketryConstruction2, "", ""},
        {Scenes::RocketryConstruction3, "", ""},
        {Scenes::RocketryConstruction4, "", ""},
        {Scenes::RocketryConstruction5, "floor.5.upstairs.closed", ""},
    }};
    return levels;
}

// The refusal of a ride from `level` by `step`, given what the player holds and has set up.
std::string Refusal(int level, int step) {
    // The level indexes the array unchecked, so it must be 0..5; Ride drops -1 before calling.
    // Fixed refusals win over the conditional ones. From level 5, step +1 gives
    // floor.5.upstairs.closed whatever is held, while step -1 is refused only with the sand among
    // the items.
    const Level& l = Levels()[level];
    const std::string& fixed = step > 0 ? l.upRefusal : l.downRefusal;
    if (!fixed.empty()) return fixed;
    // Holds in both directions: leaving level 3 has to wait until LadderInFlat is cleared.
    if (level == 3 && Tools::GetPrefBool(Keys::LadderInFlat)) return "should.get.ladder.first";
    if (level == RocketryScaffoldControl::kTop && step < 0 && ItemsManager::ContainsItem(Rocketry::Sand))
        return "should.place.sand.scaffold";
    return "";
}

}  // namespace

void RocketryScaffoldControl::Describe(Engine::TypeInfo& t) {
    t.Field("buttonUp", &RocketryScaffoldControl::buttonUp);
    t.Field("buttonUpPressed", &RocketryScaffoldControl::buttonUpPressed);
    t.Field("buttonDown", &RocketryScaffoldControl::buttonDown);
    t.Field("buttonDownPressed", &RocketryScaffoldControl::buttonDownPressed);
    t.Operation("Show", &RocketryScaffoldControl::Show);
    t.Operation("Close", &RocketryScaffoldControl::Close);
    t.Operation("GoUp", &RocketryScaffoldControl::GoUp);
    t.Operation("GoDown", &RocketryScaffoldControl::GoDown);
}

RocketryScaffoldControl* RocketryScaffoldControl::Open() {
    if (Showing) return nullptr;
    auto prefab = Engine::Resources::Load(kTemplate);
    if (!prefab) return nullptr;
    Engine::GameObject* object = Engine::Instantiate(prefab);
    if (!object) return nullptr;
    object->SetName("ScaffoldControl");
    object->SetActive(true);
    auto* control = object->GetComponent<RocketryScaffoldControl>();
    if (control) control->Show();
    return control;
}

// A stored level outside 0..5 (an old double tap, an imported save) is brought back within them.
int RocketryScaffoldControl::Position() { return std::clamp(Tools::GetPrefInt(Keys::ScaffoldPosition, 1), 0, kTop); }

int RocketryScaffoldControl::LevelOf(const std::string& scene) {
    for (size_t i = 0; i < Levels().size(); ++i)
        if (Levels()[i].scene == scene) return static_cast<int>(i);
    return -1;
}

// A level out of range is pulled to the nearest end, so 7 gives the scene of level 5.
const std::string& RocketryScaffoldControl::SceneOf(int level) { return Levels()[std::clamp(level, 0, kTop)].scene; }

void RocketryScaffoldControl::OnDestroy() {
    // The scene may change before the effect's 0.2 seconds are over, so a pending button callback
    // is stopped together with the control.
    if (effect_.IsActive()) effect_.Kill();
    window_.Drop(this);
}

void RocketryScaffoldControl::Show() {
    if (window_.Raised()) return;
    window_.Show(this, Engine::Bind(this, &RocketryScaffoldControl::Close));
}

void RocketryScaffoldControl::Close() {
    if (riding) return;  // the scene change takes the control away
    MapWindow::SetPanelAlpha(this, 0.0f);
    window_.Close(this);
    Engine::Destroy(gameObject());
}

void RocketryScaffoldControl::UpdateScaffoldPosition(int num) {
    // Clamped after the step as well as before it: 5 with +1 stays 5. Landing on 1, the level
    // Position falls back to, earns the return extra, and landing on another level takes it away
    // again.
    const int p = std::clamp(Position() + num, 0, kTop);
    Tools::SetPrefInt(Keys::ScaffoldPosition, p);
    if (p == 1) {
        Tools::AddReturnProgressPref(Keys::ScaffoldPosition);
        return;
    }
    Tools::RemoveReturnProgressPref(Keys::ScaffoldPosition);
    if (p == kTop) Tools::AddProgressPref(Keys::SandInScaffoldInFifth, 1.0f);
}

void RocketryScaffoldControl::Ride(int step) {
    if (riding) return;
    const int level = LevelOf(Engine::SceneManager::GetActiveScene().name());
    // The control rides only the scaffold that hangs where the player stands.
    if (level < 0 || level != Position()) return;
    if (Tools::GetPrefBool(PrefsKeys::Lost)) {
        riding = true;
        return GameController::Instance()->FinishMission();
    }
    // A refusal leaves riding false, so the player can tap again at once. It also keeps level +
    // step inside 0..5, since down from 0 and up from 5 both have a fixed refusal.
    if (const std::string refusal = Refusal(level, step); !refusal.empty())
        return RoomHelpers::Shout(refusal);
    riding = true;
    if (step > 0)
        ButtonEffect(buttonUp.Get(), buttonUpPressed.Get());
    else
        ButtonEffect(buttonDown.Get(), buttonDownPressed.Get());
    // The scaffold reaches its level with the player, so a quit during the ride leaves both behind.
    BaseManager::LoadSceneArriving(SceneOf(level + step), SoundFx::Scaffold, [step] {
        // The callback carries only step and calls static methods, so it does not need this
        // control, which the scene change takes away.
        UpdateScaffoldPosition(step);
        Tools::SetPrefBool(Keys::MovingWithScaffold, true);
    });
}

void RocketryScaffoldControl::ButtonEffect(Engine::GameObject* normal, Engine::GameObject* pressed) {
    if (normal) normal->SetActive(false);
    if (pressed) pressed->SetActive(true);
    SoundsManager::PlayEffect(SoundFx::BigButton);
    // An effect still running is stopped first, so its callback can't switch the buttons back
    // early.
    if (effect_.IsActive()) effect_.Kill();
    effect_ = Engine::Tweens::NewSequence();
    effect_.AppendInterval(0.2f).AppendCallback(Engine::BindTo(this, [normal, pressed] {
        if (normal) normal->SetActive(true);
        if (pressed) pressed->SetActive(false);
    }));
    effect_.SetTarget(gameObject());
}
