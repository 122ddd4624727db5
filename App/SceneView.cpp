#include "App/SceneView.h"

#include "Engine/Button.h"
#include "Engine/GameObject.h"
#include "Engine/PointerInput.h"
#include "Engine/Text.h"
#include "Engine/World.h"

namespace App {

std::vector<std::string> SceneView::Describe(Engine::World& world) {
    std::vector<std::string> lines;
    lines.push_back("scene: " + world.ActiveScene().name());
    for (Engine::Scene* scene : world.LoadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            root->VisitDepthFirst(
                [&](Engine::GameObject& o) {
                    if (auto* b = o.GetComponent<Engine::Button>()) {
                        if (b->isActiveAndEnabled()) lines.push_back(std::string(b->interactable ? "button: " : "button (off): ") + o.name());
                    } else if (Engine::PointerInput::TakesPointer(o)) {
                        lines.push_back("tap: " + o.name());
                    }
                    if (auto* t = o.GetComponent<Engine::Text>(); t && t->isActiveAndEnabled() && !t->text.empty())
                        lines.push_back("text: " + o.name() + ": " + t->text);
                },
                true);
    return lines;
}

}  // namespace App
