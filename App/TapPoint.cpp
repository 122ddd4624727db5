#include "App/TapPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "App/SceneView.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Screen.h"
#include "Engine/World.h"

namespace App {

namespace {

// Candidate points: the cells that the edges of every area overlapping `r` cut it into hold one
// front object each, so their centres are enough to find an uncovered point if there is one.
constexpr size_t kMaxEdges = 64;

void AddEdge(std::vector<float>& edges, float v, float lo, float hi) {
    if (v > lo && v < hi && edges.size() < kMaxEdges) edges.push_back(v);
}

std::vector<float> Centres(std::vector<float> edges) {
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<float> out;
    for (size_t i = 0; i + 1 < edges.size(); ++i) out.push_back((edges[i] + edges[i + 1]) / 2.0f);
    return out;
}

bool Covers(const Engine::Rect& outer, const Engine::Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

}  // namespace

bool TapPoint::Within(const Engine::GameObject* o, const Engine::GameObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

TapPoint::Found TapPoint::Of(const Engine::GameObject& target) {
    // Within one batch of rays the world stands still: an object's point is looked for once (a
    // capture's view and its reachable objects ask for the same ones).
    if (!target.area) return {};
    static thread_local uint64_t memoBatch = 0;
    static thread_local std::unordered_map<const Engine::GameObject*, Found> memo;
    const uint64_t batch = Engine::EventSystem::Batch::Open(Engine::EventSystem::Current());
    if (batch != memoBatch) {
        memo.clear();
        memoBatch = batch;
    }
    if (batch == 0) return Find(target);
    if (auto it = memo.find(&target); it != memo.end()) return it->second;
    return memo.emplace(&target, Find(target)).first->second;
}

TapPoint::Found TapPoint::Find(const Engine::GameObject& target) {
    Found found;
    const Engine::Rect& a = *target.area;
    const float x0 = std::max(a.x, 0.0f), y0 = std::max(a.y, 0.0f);
    const float x1 = std::min(a.x + a.width, static_cast<float>(Engine::Screen::width()));
    const float y1 = std::min(a.y + a.height, static_cast<float>(Engine::Screen::height()));
    if (x1 <= x0 || y1 <= y0) return found;
    found.onScreen = true;
    const Engine::Rect visible{x0, y0, x1 - x0, y1 - y0};
    auto& events = Engine::EventSystem::Current();
    auto cover = [&](Engine::GameObject* front) {
        if (front && std::find(found.covers.begin(), found.covers.end(), front) == found.covers.end())
            found.covers.push_back(front);
    };
    // The middle first: where a player aims, and where most taps land.
    const Engine::Vector2 middle = visible.Center();
    Engine::GameObject* front = events.RaycastFront(middle);
    if (front && Within(front, target)) {
        found.point = middle;
        return found;
    }
    cover(front);
    // One cover over the whole visible part (a full-screen window): no need to look further.
    if (front && front->area && Covers(*front->area, visible)) return found;
    const Engine::EventSystem::Batch rays(events);  // a search of many points over one still world

    std::vector<float> xs{x0, x1}, ys{y0, y1};
    for (Engine::Scene* scene : Engine::World::Current().LoadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            root->VisitDepthFirst(
                [&](Engine::GameObject& o) {
                    if (!o.area || &o == &target) return;
                    const Engine::Rect& r = *o.area;
                    if (r.x >= x1 || r.x + r.width <= x0 || r.y >= y1 || r.y + r.height <= y0) return;
                    AddEdge(xs, r.x, x0, x1);
                    AddEdge(xs, r.x + r.width, x0, x1);
                    AddEdge(ys, r.y, y0, y1);
                    AddEdge(ys, r.y + r.height, y0, y1);
                },
                true);
    // Nearest the middle first, so that a tap stays as close to where a player aims as it can.
    const Engine::Vector2 c = a.Center();
    // Taken from a heap, nearest first and in the order made among equals: most searches end at
    // one of the first few, so the rest are never sorted.
    struct Point {
        float distance;
        size_t made;
        Engine::Vector2 at;
        bool operator>(const Point& o) const { return distance != o.distance ? distance > o.distance : made > o.made; }
    };
    std::vector<Point> points;
    const std::vector<float> rows = Centres(ys);
    for (float x : Centres(xs))
        for (float y : rows) points.push_back({std::hypot(x - c.x, y - c.y), points.size(), {x, y}});
    std::make_heap(points.begin(), points.end(), std::greater<>());
    while (!points.empty()) {
        std::pop_heap(points.begin(), points.end(), std::greater<>());
        const Engine::Vector2 p = points.back().at;
        points.pop_back();
        front = events.RaycastFront(p);
        if (front && Within(front, target)) {
            found.point = p;
            return found;
        }
        cover(front);
    }
    return found;
}

std::string TapPoint::Refusal(const Found& found, const std::string& name) {
    if (!found.onScreen) return "\"" + name + "\" is not on the screen";
    if (found.covers.empty()) return "\"" + name + "\" takes no taps where it is";
    // As the player names them: the parts of one window are that window, once.
    std::vector<std::string> names;
    for (Engine::GameObject* cover : found.covers)
        if (std::string named = SceneView::CoverName(*cover); std::find(names.begin(), names.end(), named) == names.end())
            names.push_back(std::move(named));
    std::string covers;
    for (size_t i = 0; i < names.size(); ++i)
        covers += std::string(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return "\"" + name + "\" is covered by " + covers;
}

}  // namespace App
