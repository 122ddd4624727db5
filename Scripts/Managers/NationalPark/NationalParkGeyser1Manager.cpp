/*
 * Sets up geyser number 1 with a 60 s period after the base start-up; Configure then calls
 * RestoreScene, which shows a body thrown out earlier.
 */
#include "Scripts/Managers/NationalPark/NationalParkGeyser1Manager.h"

#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(NationalParkGeyser1Manager);

void NationalParkGeyser1Manager::Describe(Engine::TypeInfo& t) { t.Inherit<NationalParkGeyserBaseManager>(); }

void NationalParkGeyser1Manager::StartUp() {
    NationalParkGeyserBaseManager::StartUp();
    Configure(1, true, 60);
}

void NationalParkGeyser1Manager::RestoreScene() { RestoreThrownBody(); }
