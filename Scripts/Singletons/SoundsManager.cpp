#include "Scripts/Singletons/SoundsManager.h"

#include "Engine/AudioClip.h"
#include "Engine/AudioSource.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Resources.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(SoundsManager);

Engine::Ref<SoundsManager> SoundsManager::instance_;

void SoundsManager::Describe(Engine::TypeInfo&) {}

SoundsManager* SoundsManager::Instance() {
    if (!instance_) Engine::GameObject::Create("SoundsManager")->AddComponent<SoundsManager>();
    return instance_.Get();
}

void SoundsManager::Awake() {
    if (instance_ && instance_.Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    Engine::DontDestroyOnLoad(gameObject());
}

void SoundsManager::PlaySound(const std::vector<SoundFx>& clips) {
    if (clips.empty()) return;
    const SoundFx fx = clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
    const std::string name = ClipName(fx);
    auto clip = Engine::AudioClip::Load("Sfx/" + name);
    if (!clip) return;  // a counted miss
    Engine::GameObject* holder = Engine::GameObject::Create(name, gameObject());
    auto* source = holder->AddComponent<Engine::AudioSource>();
    source->clip = clip;
    source->Play();
    Engine::Destroy(holder, source->length());
}
