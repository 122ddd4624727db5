#include "Scripts/Singletons/SoundsManager.h"

#include <string>

#include "Engine/Debug.h"
#include "Engine/TypeRegistry.h"

#include "Scripts/Singletons/PersistentInstance.h"

ENGINE_REGISTER_COMPONENT(SoundsManager);

Engine::Ref<SoundsManager> SoundsManager::instance_;

void SoundsManager::Describe(Engine::TypeInfo&) {}

SoundsManager* SoundsManager::Instance() {
    return PersistentInstance::Find(instance_, "SoundsManager");
}

void SoundsManager::Awake() {
    PersistentInstance::Claim(instance_, this);
}

void SoundsManager::PlaySound(SoundFx clip) { Engine::Debug::Log(std::string("sound: ") + ClipName(clip)); }
