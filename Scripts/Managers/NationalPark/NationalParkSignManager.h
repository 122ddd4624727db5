#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/NationalPark/NationalParkBaseManager.h"

// The park sign seen close up: nothing but the way back to the bathroom area.
class NationalParkSignManager : public NationalParkBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void Exit();
};
