/*
 * Holds what the floors of the building site share: how the scaffold looks from a floor, when it
 * can be ridden, and the answers to items that don't belong there. A floor calls SetupScaffold
 * while restoring and SharedCombination while handling an item. The scaffold's position comes from
 * RocketryScaffoldControl and is compared with the floor's number.
 */
#include "Scripts/Managers/Rocketry/RocketryConstructionBaseManager.h"

#include <algorithm>

#include "Engine/TypeRegistry.h"
#include "Scripts/Managers/Rocketry/RocketryScaffoldControl.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryConstructionBaseManager);

namespace {

constexpr const char* kScaffold = "Scaffold";
constexpr const char* kScaffoldShadow = "ScaffoldShadow";
constexpr const char* kScaffoldSand = "ScaffoldSand";
constexpr const char* kScaffoldDown = "ScaffoldDown";
constexpr const char* kScaffoldSpot = "ScaffoldSpot";

}  // namespace

void RocketryConstructionBaseManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Operation("ClickScaffold", &RocketryConstructionBaseManager::ClickScaffold);
    t.Operation("ClickScaffoldDown", &RocketryConstructionBaseManager::ClickScaffoldDown);
}

void RocketryConstructionBaseManager::AfterRestore() {
    if (!Flag(Keys::MovingWithScaffold)) return;
    // Cleared before the control opens, so one ride opens it once and a later arrival by the
    // stairs doesn't.
    SetFlag(Keys::MovingWithScaffold, false);
    ClickScaffold();
}

void RocketryConstructionBaseManager::SetupScaffold(int floor) {
    // With the scaffold at 3, floor 3 hides just the view from above, floor 5 keeps that view and
    // its spot but hides the scaffold, its shadow and its sand, and floor 2 hides all five parts.
    const int p = RocketryScaffoldControl::Position();
    if (floor == p) {
        Tools::SetObjectInactive(kScaffoldDown);
    } else {
        for (const char* part : {kScaffoldSand, kScaffold, kScaffoldShadow}) Tools::SetObjectInactive(part);
        if (floor < p) {
            Tools::SetObjectInactive(kScaffoldDown);
            Tools::SetObjectInactive(kScaffoldSpot);
        }
    }
    if (!Flag(Keys::SandInScaffold)) Tools::SetObjectInactive(kScaffoldSand);
}

void RocketryConstructionBaseManager::ClickScaffold() {
    // Only the scaffold that hangs at this floor can be ridden from here.
    if (RocketryScaffoldControl::Position() != Floor()) return ClickScaffoldDown();
    RocketryScaffoldControl::Open();
}

void RocketryConstructionBaseManager::ClickScaffoldDown() { Shout("scaffold.down.here"); }

bool RocketryConstructionBaseManager::SharedCombination(const std::string& item, const std::string& target) {
    // Counts as answered even if the scaffold is elsewhere; the body stays in the briefcase.
    if (item == Common::DeadBody && target == R::Scaffold) {
        ClickScaffold();
        return true;
    }
    static const std::vector<std::string> site{R::Sand, R::Rod, R::Ladder, R::Glue, R::Band};
    const auto own = OwnItems();
    if (target == R::ConstructionFloor && std::find(site.begin(), site.end(), item) != site.end() &&
        std::find(own.begin(), own.end(), item) == own.end()) {
        Shout("return.another.floor");
        return true;
    }
    return false;
}
