#include "App/SceneView.h"

#include <cmath>

#include <sstream>

#include "Engine/Button.h"
#include "Engine/Dropdown.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/PointerInput.h"
#include "Engine/SkeletonAnimation.h"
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

// A progress bar's part: how much of the image is filled, when not all of it.
std::string Filled(const Engine::Image& image) {
    if (image.fillAmount >= 1.0f) return {};
    return " (filled " + std::to_string(static_cast<int>(std::lround(image.fillAmount * 100.0f))) + "%)";
}

// What a skeleton's slots show ("VHS-Mid=VHS-2_lock"), by slot name; "" when it has none.
std::string Attachments(Engine::SkeletonAnimation& skeleton) {
    std::string out;
    for (const auto& [slot, attachment] : skeleton.attachments())
        if (!attachment.empty()) out += (out.empty() ? "" : ", ") + slot + "=" + attachment;
    return out;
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
                        lines.push_back("image: " + o.name() + ": " + i->shownSprite() + Filled(*i));
                    if (auto* k = o.GetComponent<Engine::SkeletonAnimation>(); k && k->isActiveAndEnabled() && k->alpha() > 0)
                        if (auto shown = Attachments(*k); !shown.empty()) lines.push_back("skeleton: " + o.name() + ": " + shown);
                    if (auto* s = o.GetComponent<Engine::SpriteRenderer>(); s && s->IsVisible() && !s->sprite.empty())
                        lines.push_back("sprite: " + o.name() + ": " + s->sprite);
                },
                true);
    return lines;
}

}  // namespace App
