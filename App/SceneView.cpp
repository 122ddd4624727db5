#include "App/SceneView.h"

#include <sstream>

#include "Engine/Button.h"
#include "Engine/Dropdown.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/PointerInput.h"
#include "Engine/Slider.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Text.h"
#include "Engine/Toggle.h"
#include "Engine/World.h"

namespace App {

namespace {

std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// "kind: Name", or "kind (off): Name" when the player cannot use it now.
std::string Control(const char* kind, const Engine::Selectable& c) {
    return std::string(kind) + (c.IsInteractable() ? ": " : " (off): ") + c.gameObject()->name();
}

// The line of the object's control, if it has one that shows.
std::string ControlLine(const Engine::GameObject& o) {
    // Off the screen (a shut panel's slots) or turning rays away: nothing a player could tap.
    if (!Engine::EventSystem::Reachable(o)) return {};
    if (auto* c = o.GetComponent<Engine::Selectable>(); c && !c->isActiveAndEnabled()) return {};
    if (auto* b = o.GetComponent<Engine::Button>(); b && b->isActiveAndEnabled()) return Control("button", *b);
    if (auto* t = o.GetComponent<Engine::Toggle>(); t && t->isActiveAndEnabled())
        return Control("toggle", *t) + " = " + (t->isOn ? "on" : "off");
    if (auto* s = o.GetComponent<Engine::Slider>(); s && s->isActiveAndEnabled())
        return Control("slider", *s) + " = " + Number(s->value) + " (" + Number(s->minValue) + " to " + Number(s->maxValue) + ")";
    if (auto* d = o.GetComponent<Engine::Dropdown>(); d && d->isActiveAndEnabled()) {
        std::string options;
        for (auto& option : d->options) options += (options.empty() ? "" : ", ") + Quoted(option);
        return Control("dropdown", *d) + " = " + std::to_string(d->value) + " " + Quoted(d->captionText()) + " (options " +
               options + ")";
    }
    if (Engine::PointerInput::TakesPointer(o)) return "tap: " + o.name();
    return {};
}

}  // namespace

std::vector<std::string> SceneView::Describe(Engine::World& world) {
    std::vector<std::string> lines;
    lines.push_back("scene: " + world.ActiveScene().name());
    for (Engine::Scene* scene : world.LoadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            root->VisitDepthFirst(
                [&](Engine::GameObject& o) {
                    if (auto line = ControlLine(o); !line.empty()) lines.push_back(line);
                    if (auto* t = o.GetComponent<Engine::Text>(); t && t->IsVisible())
                        lines.push_back("text: " + o.name() + ": " + t->text);
                    if (auto* i = o.GetComponent<Engine::Image>(); i && i->IsVisible() && !i->shownSprite().empty())
                        lines.push_back("image: " + o.name() + ": " + i->shownSprite());
                    if (auto* s = o.GetComponent<Engine::SpriteRenderer>(); s && s->IsVisible() && !s->sprite.empty())
                        lines.push_back("sprite: " + o.name() + ": " + s->sprite);
                },
                true);
    return lines;
}

}  // namespace App
