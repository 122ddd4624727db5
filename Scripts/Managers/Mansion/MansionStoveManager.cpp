/*
 * Drives the close-up in which the stove's valves share out its heat. A valve tap flips that
 * pipe's flag at once, then the wheel and the needles turn towards the new state over the same
 * time. Needle taps change nothing and describe how the heat is divided. With the stove off,
 * valves and needles alike just answer that it is off.
 */
#include "Scripts/Managers/Mansion/MansionStoveManager.h"

#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Mansion/MansionState.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MansionStoveManager);

namespace {

using Keys = PrefsKeysMansion;
using S = MansionState;

constexpr float kOpenWheel = 180.0f;
constexpr float kTurn = 1.0f;

}  // namespace

void MansionStoveManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("ovenOnBackground", &MansionStoveManager::ovenOnBackground);
    t.Field("needles", &MansionStoveManager::needles);
    t.Field("valves", &MansionStoveManager::valves);
    t.Operation("ClickValve", &MansionStoveManager::ClickValve);
    t.Operation("ClickNeedle", &MansionStoveManager::ClickNeedle);
    t.Operation("Exit", &MansionStoveManager::Exit);
}

void MansionStoveManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

void MansionStoveManager::RestoreSceneState() {
    if (!S::Flag(Keys::OvenOn)) {
        if (Engine::GameObject* background = ovenOnBackground.Get()) background->SetActive(false);
        // The wheels and needles keep the angles the scene gives them while the stove is off.
        return;
    }
    S::SetGauges(needles, 0.0f);
    for (size_t i = 0; i < valves.size(); ++i)
        if (Engine::GameObject* valve = valves[i].Get())
            valve->transform().localRotationZ = S::ValveOpen(static_cast<int>(i) + 1, true) ? kOpenWheel : 0.0f;
}

void MansionStoveManager::ClickValve(int num) {
    if (!S::Flag(Keys::OvenOn)) return S::Shout("stove.off");
    // The range check guards valves[num - 1] below, which would otherwise read outside the list.
    if (turning || num < 1 || num > static_cast<int>(valves.size())) return;
    turning = true;
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayMusic(SoundFx::MetalTurn, false);
    const bool open = S::ValveOpen(num, true);
    // Stored before SetGauges, which works from the stored valves. Closing one of four open valves
    // sends its needle to 120 and the other three from 60 to 0.
    S::SetFlag(S::ValveKey(num), !open);
    // Has to run with or without a wheel object: no tween means no completion, and turning would
    // stay true and block every later valve tap.
    auto done = Engine::BindTo(this, [this] { turning = false; });
    if (Engine::GameObject* valve = valves[static_cast<size_t>(num - 1)].Get())
        Engine::Tweens::RotateZ(valve, open ? 0.0f : kOpenWheel, kTurn).OnComplete(done);
    else
        done();
    S::SetGauges(needles, kTurn);
}

void MansionStoveManager::ClickNeedle(int num) {
    if (!S::Flag(Keys::OvenOn)) return S::Shout("stove.off");
    if (!S::ValveOpen(num, true)) return S::Shout("heat.not.going.through.pipe");
    // One open valve gets the full heat; with more open the remark speaks of a shared flow.
    S::Shout(Tools::GetCantStovesOn() == 1 ? "heat.going.through.pipe.max" : "heat.going.through.pipe.divided");
}

void MansionStoveManager::Exit() { LoadScene(Scenes::MansionBasement); }
