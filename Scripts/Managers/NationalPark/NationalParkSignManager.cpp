/*
 * Offers a single scene operation, Exit, which leaves the sign for the bathroom scene through the
 * inherited LoadScene.
 */
#include "Scripts/Managers/NationalPark/NationalParkSignManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Scenes.h"

ENGINE_REGISTER_COMPONENT(NationalParkSignManager);

void NationalParkSignManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<NationalParkBaseManager>();
    t.Operation("Exit", &NationalParkSignManager::Exit);
}

void NationalParkSignManager::Exit() { LoadScene(Scenes::NationalParkBathroom); }
