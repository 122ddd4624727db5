#include "Zeph/OfflineZephInit.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Zeph/OfflineClient.h"

namespace Zeph {

int OfflineZephInit::instcount = 0;
std::map<std::string, OfflineZephInit*> OfflineZephInit::instRef;

void OfflineZephInit::Describe(Engine::TypeInfo& t) { t.Inherit<ZephInit>(); }

OfflineZephInit* OfflineZephInit::Factory() {
    const std::string stored = GetHID(0);
    return Factory(stored.empty() ? "offline" : stored);
}

OfflineZephInit* OfflineZephInit::Factory(const std::string& id) {
    if (auto it = instRef.find(id); it != instRef.end()) return it->second;
    Engine::GameObject* go = Engine::GameObject::Create("OfflineZeph[" + id + "]");
    OfflineZephInit* z = go->AddComponent<OfflineZephInit>();
    z->id_ = id;
    z->index = instcount++;
    z->core = std::make_unique<OfflineClient>(id);
    // Its handlers go through its own queue, so a delivery never brings up the online singleton.
    Engine::Ref<ZephInit> self(z);
    z->core->enqueue = [self](std::function<void()> work) {
        if (self) self->Enqueue(std::move(work));
    };
    z->signed_ = true;
    instRef[id] = z;
    return z;
}

OfflineZephInit::~OfflineZephInit() {
    // Only this one is forgotten; the count starts again once none is left.
    auto it = instRef.find(id_);
    if (it != instRef.end() && it->second == this) instRef.erase(it);
    core.reset();
    if (instRef.empty()) instcount = 0;
}

void OfflineZephInit::Sign(std::function<void()> ready) {
    if (ready) ready();
}

void OfflineZephInit::OnSignOnServer(std::function<void()> ready) {
    if (ready) ready();
}

}  // namespace Zeph

using Zeph::OfflineZephInit;
ENGINE_REGISTER_COMPONENT(OfflineZephInit);
