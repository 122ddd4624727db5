/*
 * Turns three saved cable states into pictures and into the water flags that the burial zones
 * read. A use of the pliers goes through UpdateStatus, which changes the states and says whether
 * anything changed; only then does Redraw run the three UpdateCable methods, and those write the
 * flags. Entering the box draws everything the same way, without fades. ClickBox mostly describes
 * a cable, but when A and B are both cut a tap on either joins them.
 */
#include "Scripts/Managers/Cementery/CementeryEnergyThermalsManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CementeryEnergyThermalsManager);

namespace {

using P = PrefsKeysCemetery;
constexpr float kSlow = 0.5f;

void Out(const char* name, float speed) { Tools::FadeOutSprite(name, false, speed); }
void In(const char* name, float speed) { Tools::FadeInSprite(name, PrefsKeys::SceneElements, speed); }
void SetStatus(const char* cable, int status) { Tools::SetPrefInt(cable, status); }

}  // namespace

void CementeryEnergyThermalsManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CementeryBaseManager>();
    t.Operation("UpdateCableA", &CementeryEnergyThermalsManager::UpdateCableA);
    t.Operation("UpdateCableB", &CementeryEnergyThermalsManager::UpdateCableB);
    t.Operation("UpdateCableC", &CementeryEnergyThermalsManager::UpdateCableC);
    t.Operation("UsePliersOnCableA", &CementeryEnergyThermalsManager::UsePliersOnCableA);
    t.Operation("ClickCable", &CementeryEnergyThermalsManager::ClickCable);
    t.Operation("ClickBox", &CementeryEnergyThermalsManager::ClickBox);
    t.Operation("Exit", &CementeryEnergyThermalsManager::Exit);
}

// A cable with no stored state reads as whole.
int CementeryEnergyThermalsManager::Status(const char* cable) { return Tools::GetPrefInt(cable, StatusLong); }

void CementeryEnergyThermalsManager::StartUp() {
    CementeryBaseManager::StartUp();
    RestoreSceneState();
    Tools::ShoutOnlyOnce(P::EnergyBoxShout, "energy.box.first.shout");
}

void CementeryEnergyThermalsManager::RestoreSceneState() {
    UpdateCableB(0.0f);
    UpdateCableA(0.0f);
    UpdateCableC(0.0f);
}

// Hides the pictures first and then shows those that fit the state. In the bridged state it leaves
// both WaterZoneB and the second cut end alone, because UpdateCableA sets the one and hides the
// other. Drawing B alone is therefore not enough for a bridge.
void CementeryEnergyThermalsManager::UpdateCableB(float speed) {
    Out("CableBCut1", speed);
    Out("CableBLong", speed);
    switch (Status(P::StatusCableB)) {
        case StatusMix:
            In("CableBCut1", speed);
            break;
        case StatusCut:
            In("CableBCut1", speed);
            In("CableBCut2", speed);
            SetFlag(P::WaterZoneB, false);
            break;
        default:
            In("CableBLong", speed);
            Out("CableBCut2", speed);
            SetFlag(P::WaterZoneB, false);
            break;
    }
}

// Draws the bridge for both cables, so in that state it also touches B's pictures and B's water.
// Whole gives water to zone A only, cut gives none from this cable, and bridged turns zone A off
// and zone B on.
void CementeryEnergyThermalsManager::UpdateCableA(float speed) {
    Out("CableACut1", speed);
    Out("CableACut2", speed);
    Out("CableALong", speed);
    Out("CableBA", speed);
    switch (Status(P::StatusCableA)) {
        case StatusMix:
            Out("CableBCut2", speed);
            In("CableACut2", speed);
            In("CableBCut1", speed);
            In("CableBA", speed);
            SetFlag(P::WaterZoneA, false);
            SetFlag(P::WaterZoneB, true);
            break;
        case StatusCut:
            In("CableACut1", speed);
            In("CableACut2", speed);
            SetFlag(P::WaterZoneA, false);
            break;
        default:
            In("CableALong", speed);
            SetFlag(P::WaterZoneA, true);
            break;
    }
}

void CementeryEnergyThermalsManager::UpdateCableC(float speed) {
    Out("CableCCut1", speed);
    Out("CableCCut2", speed);
    Out("CableCLong", speed);
    Out("CableBC", speed);
    Tools::SetObjectInactive("GreenLightC");
    // No rule bridges cable C, so its bridge picture is never drawn.
    if (Status(P::StatusCableC) == StatusCut) {
        In("CableCCut1", speed);
        In("CableCCut2", speed);
    } else {
        In("CableCLong", speed);
    }
    // Zone C's flag is cleared whether its cable is whole or cut.
    SetFlag(P::WaterZoneC, false);
}

// Works as a small state machine. From A whole and B whole, the pliers on A and then on B leave
// both cut; a third use on either finds its partner cut and makes both bridged. With only A cut, a
// second use on A makes it whole again.
bool CementeryEnergyThermalsManager::UpdateStatus(const std::string& cable) {
    const bool won = Flag(PrefsKeys::Success);
    const int s = Tools::GetPrefInt(cable, StatusLong);
    if (s == StatusMix) {
        // Before the win a bridge is final: the pliers are refused and nothing changes.
        if (!won) {
            Shout("avoid.cut.bridge");
            return false;
        }
        // After the win the bridge comes undone: every cable whole again.
        Tools::AddReturnProgressPref(P::WaterZoneA);
        SetStatus(P::StatusCableA, StatusLong);
        SetStatus(P::StatusCableB, StatusLong);
        SetStatus(P::StatusCableC, StatusLong);
        SoundsManager::PlayEffect(SoundFx::ToolRachet);
        return true;
    }
    if (s == StatusCut) {
        // Only A and B are partners. Cable C gets null here, so it can only go back and forth
        // between whole and cut.
        const char* other = cable == P::StatusCableA ? P::StatusCableB : cable == P::StatusCableB ? P::StatusCableA : nullptr;
        if (other && Status(other) == StatusCut) {
            Tools::AddProgressPref(P::CableBridged, 2.0f);
            // Both states are written together; the drawing relies on A and B being bridged at the
            // same time.
            SetStatus(P::StatusCableA, StatusMix);
            SetStatus(P::StatusCableB, StatusMix);
            SoundsManager::PlayEffect(SoundFx::ToolAdjust);
        } else {
            Tools::SetPrefInt(cable, StatusLong);
            SoundsManager::PlayEffect(SoundFx::ToolRachet);
        }
        return true;
    }
    // Only a whole cable gets this far, so after the win a new cut is refused, while the branch
    // above still lets a cut one be joined.
    if (won) {
        Shout("avoid.cut");
        return false;
    }
    Tools::SetPrefInt(cable, StatusCut);
    SoundsManager::PlayEffect(SoundFx::ToolClip);
    return true;
}

// One use of the pliers can change A and B together, so all three are drawn again. With 'A', cable
// A fades over 0.5 seconds while B and C change at once.
void CementeryEnergyThermalsManager::Redraw(char slow) {
    UpdateCableA(slow == 'A' ? kSlow : 0.0f);
    UpdateCableB(slow == 'B' ? kSlow : 0.0f);
    UpdateCableC(slow == 'C' ? kSlow : 0.0f);
}

void CementeryEnergyThermalsManager::UsePliersOnCableA() {
    if (UpdateStatus(P::StatusCableA)) Redraw('A');
}

void CementeryEnergyThermalsManager::ClickCable(const std::string& val) { ClickBox(val); }

void CementeryEnergyThermalsManager::ClickBox(const std::string& letter) {
    const int a = Status(P::StatusCableA);
    const int b = Status(P::StatusCableB);
    // With both cut, UpdateStatus can only take its bridging branch, so this tap does the same as
    // using the pliers on A.
    if ((letter == "A" || letter == "B") && a == StatusCut && b == StatusCut) {
        UsePliersOnCableA();
    } else if (letter == "A") {
        Shout(a == StatusMix ? "energy.box.cable.mixed" : a == StatusCut ? "energy.box.cable.cut" : "energy.box.cable.long");
    } else if (letter == "C") {
        // Cable C reports its own state.
        Shout(Status(P::StatusCableC) == StatusCut ? "energy.box.cable.cut" : "energy.box.cable.long");
    } else {
        // Reached by any letter other than A and C, and read as cable B.
        Shout(b == StatusMix ? "energy.box.cable.B.mixed" : b == StatusCut ? "energy.box.cable.cut" : "energy.box.cable.B.long");
    }
}

void CementeryEnergyThermalsManager::Exit() { Tools::LoadScene(Scenes::CemeteryDepositInterior); }

void CementeryEnergyThermalsManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    // True when the item was used on at least one of the listed targets; it stops at the first
    // match.
    auto any = [&is](const char* item, std::initializer_list<const char*> targets) {
        for (const char* t : targets)
            if (is(item, t)) return true;
        return false;
    };
    if (is(Cemetery::Pliers, Cemetery::CableA)) {
        UsePliersOnCableA();
    } else if (any(Cemetery::Pliers, {Cemetery::BoxA, Cemetery::BoxB, Cemetery::BoxC}) ||
               any(Cemetery::ParrotKey, {Cemetery::BoxA, Cemetery::BoxB, Cemetery::BoxC})) {
        Shout("dont.want.to.break.box");
    } else if (is(Cemetery::Pliers, Cemetery::CableB)) {
        if (UpdateStatus(P::StatusCableB)) Redraw('B');
    } else if (is(Cemetery::Pliers, Cemetery::CableC)) {
        // The redraw depends on the result: a refused use has already spoken its line and leaves
        // the picture as it is.
        if (UpdateStatus(P::StatusCableC)) Redraw('C');
    } else if (any(Cemetery::ParrotKey, {Cemetery::CableA, Cemetery::CableB, Cemetery::CableC})) {
        Shout("tool.inadequate");
    } else {
        CombinationFailed();
    }
}
