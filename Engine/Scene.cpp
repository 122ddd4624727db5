/*
 * Implements the scene's root list; the destructor stands here because destroying the roots needs
 * the complete GameObject type.
 */
#include "Engine/Scene.h"

#include "Engine/GameObject.h"

namespace Engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace Engine
