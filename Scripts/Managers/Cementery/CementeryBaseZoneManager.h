#pragma once

#include <string>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cementery/CementeryBaseManager.h"

// The base of the three burial zones: the birds, the sprinklers and their loop, the way out by
// the travel map.
class CementeryBaseZoneManager : public CementeryBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartUp() override;
    void OnDestroy() override;

    // The water of sprinkler `num` cycles through its four frames, endlessly.
    void WaterEffect(int num);
    void Exit();
    void ClickSprinkler();

    // Whether the zone of scene `scene` is watered.
    static bool Watered(const std::string& scene);

protected:
    // Running sprinklers (the water and the loop) or still ones, by the zone's flag.
    void RestoreSprinklers(bool watered);

private:
    bool wantsLoop_ = false;  // this zone counts among those playing the sprinkler loop
};
