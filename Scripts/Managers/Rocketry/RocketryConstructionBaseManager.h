#pragma once

#include <string>
#include <vector>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// A floor of the building site: stairs, the hanging scaffold (seen here, below or not at all)
// and the items that belong to this floor.
class RocketryConstructionBaseManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    virtual int Floor() const = 0;
    // The site's items that lie on this floor; the others used on its ground "belong elsewhere".
    virtual std::vector<std::string> OwnItems() const = 0;

    void StartAmbience() override { StartCityNight(); }
    // Arriving by scaffold opens the control again, so each level is one tap.
    void AfterRestore() override;

    // The scaffold as seen from `floor`.
    static void SetupScaffold(int floor);
    void ClickScaffold();
    void ClickScaffoldDown();

protected:
    // The rules every floor shares: the body rides the scaffold, other floors' items stay there.
    // True when one of them answered.
    bool SharedCombination(const std::string& item, const std::string& target);
    void Stairs(const std::string& scene) { GoTo(scene, SoundFx::Footsteps); }
};
