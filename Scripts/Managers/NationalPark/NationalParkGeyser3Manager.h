#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/NationalPark/NationalParkGeyserBaseManager.h"

// Geyser 3 of the park: dormant; the weighted body sinks in it, the plain one floats.
class NationalParkGeyser3Manager : public NationalParkGeyserBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartUp() override;
    void RestoreScene() override;
};
