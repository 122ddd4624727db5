#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/NationalPark/NationalParkGeyserBaseManager.h"

// Geyser 2 of the park: erupts at once and then every 120 s, and throws a body back out.
class NationalParkGeyser2Manager : public NationalParkGeyserBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartUp() override;
    void RestoreScene() override;
};
