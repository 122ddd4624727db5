/*
 * Sets up geyser number 2 with a 120 s period after the base start-up; Configure then calls
 * RestoreScene, which shows a body thrown out earlier.
 */
#include "Scripts/Managers/NationalPark/NationalParkGeyser2Manager.h"

#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(NationalParkGeyser2Manager);

void NationalParkGeyser2Manager::Describe(Engine::TypeInfo& t) { t.Inherit<NationalParkGeyserBaseManager>(); }

void NationalParkGeyser2Manager::StartUp() {
    NationalParkGeyserBaseManager::StartUp();
    Configure(2, true, 120);
}

void NationalParkGeyser2Manager::RestoreScene() { RestoreThrownBody(); }
