#pragma once

#include "Engine/Behaviour.h"
#include "Engine/MeshRenderer.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"

// Hides its object's mesh (a scene-exit arrow) while a dialog line, a shout or an option menu is up.
class ArrowUpdate : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::MeshRenderer> mesh;  // its own object's, found before the first frame

    void Start() override;
    void Update() override;
};
