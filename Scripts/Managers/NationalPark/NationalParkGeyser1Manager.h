#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/NationalPark/NationalParkGeyserBaseManager.h"

// Geyser 1 of the park: erupts at once and then every 60 s, and throws a body back out.
class NationalParkGeyser1Manager : public NationalParkGeyserBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartUp() override;
    void RestoreScene() override;
};
