/*
 * Turns a frame's pointer actions into enter, exit, press, click, drag and drop events. State for
 * each pointer id lasts between actions and frames in pointers_. A down or move refreshes the
 * hover before it sends press or drag events, while an up releases first and updates the hover
 * afterwards. Raycasts either walk the loaded scenes or filter the list held by an open Batch.
 * Handlers can change the world between two sends, so pressed, dragged and hovered objects are
 * kept as Ref and looked up again.
 */
#include "Engine/EventSystem.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <tuple>

#include "Engine/Canvas.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/PointerHandlers.h"
#include "Engine/Screen.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"

namespace Engine {

EventSystem& EventSystem::Current() { return World::Current().eventSystem(); }

namespace {

// Whether the pointer can hit `o` at all, area aside.
bool TakesRaycasts(const GameObject& o) {
    // The Image test concerns this object alone, not its children, while a canvas group counts for
    // its whole subtree.
    if (auto* image = o.GetComponent<Image>(); image && (!image->enabled() || !image->raycastTarget)) return false;
    return CanvasGroup::AllowsRaycasts(o);
}

// Lists the deepest object first; a null hit gives an empty chain, which makes Hover exit
// everything.
std::vector<Ref<GameObject>> ChainFrom(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = hit; o; o = o->parent()) chain.push_back(Ref<GameObject>(o));
    return chain;
}

}  // namespace

bool EventSystem::Reachable(const GameObject& o) {
    // An object without an area counts as reachable outright, and its canvas groups are not asked.
    if (!o.area) return true;
    const Rect& a = *o.area;
    // The comparisons are strict, so touching the edge is not enough: x = -50 with width 50 ends
    // at 0 and is off screen.
    const bool onScreen = a.x < static_cast<float>(Screen::width()) && a.x + a.width > 0.0f &&
                          a.y < static_cast<float>(Screen::height()) && a.y + a.height > 0.0f;
    return onScreen && TakesRaycasts(o);
}

namespace {

bool InChain(const std::vector<Ref<GameObject>>& chain, const GameObject* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const Ref<GameObject>& r) { return r.Get() == o; });
}

bool AnyDragHandler(const Component* c) {
    return ComponentCast<const IBeginDragHandler>(c) || ComponentCast<const IDragHandler>(c) ||
           ComponentCast<const IEndDragHandler>(c);
}

// The nearest object from `start` up that takes any of the drag events.
GameObject* DragHandlerOver(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        for (auto& c : o->components()) {
            if (!c->IsAlive() || !AnyDragHandler(c.get())) continue;
            if (auto* b = ComponentCast<Behaviour>(c.get()); b && !b->isActiveAndEnabled()) continue;
            return o;
        }
    return nullptr;
}

}  // namespace

// Disabled components count here and parents are not searched, unlike in HandlerOver.
bool EventSystem::TakesPointer(const GameObject& object) {
    for (auto& c : object.components()) {
        const Component* p = c.get();
        if (ComponentCast<const IPointerDownHandler>(p) || ComponentCast<const IPointerUpHandler>(p) ||
            ComponentCast<const IPointerClickHandler>(p) || ComponentCast<const IPointerEnterHandler>(p) ||
            ComponentCast<const IPointerExitHandler>(p) || ComponentCast<const IDropHandler>(p) || AnyDragHandler(p))
            return true;
    }
    return false;
}

std::vector<EventSystem::Hit> EventSystem::Hittable(const Vector2* point) const {
    std::vector<Hit> hits;
    size_t order = 0;
    for (Scene* scene : world_.LoadedScenes())
        for (const auto& root : scene->roots())  // nothing here adds or takes away a root
            root->VisitDepthFirst(
                [&](GameObject& o) {
                    // Counted before the tests, so the number is the object's place in the whole
                    // walk and breaks ties between otherwise equal ranks.
                    ++order;
                    if (!o.area || (point && !o.area->Contains(*point)) || !TakesRaycasts(o)) return;
                    const Canvas* canvas = Canvas::Over(o);
                    if (canvas && !canvas->enabled()) return;
                    const auto* sprite = canvas ? nullptr : o.GetComponent<SpriteRenderer>();
                    // Tuples compare from the left: UI on a canvas of order 0 beats a scene sprite
                    // of order 100.
                    hits.push_back({&o, {canvas != nullptr, canvas ? canvas->sortingOrder : 0,
                                         sprite ? sprite->sortingOrder : 0, order}});
                },
                true);
    return hits;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 point) const {
    std::vector<Hit> hits;
    if (batches_ > 0) {
        // The list holds raw pointers and the area is read afresh, so listed objects must neither
        // be destroyed nor lose their area while a batch is open.
        for (const Hit& h : batch_)
            if (h.object->area->Contains(point)) hits.push_back(h);
    } else {
        hits = Hittable(&point);
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.rank > b.rank; });
    std::vector<GameObject*> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.object);
    return out;
}

EventSystem::Batch::Batch(EventSystem& events) : events_(events) {
    static std::atomic<uint64_t> lastId{0};
    // Only the outermost batch builds the list; nested ones raise the count and share it.
    if (events_.batches_++ == 0) {
        events_.batch_ = events_.Hittable(nullptr);
        // Incremented before use, so ids start at 1 and 0 can mean that no batch is open.
        events_.batchId_ = ++lastId;
    }
}

EventSystem::Batch::Batch(EventSystem& events, const std::vector<const GameObject*>& lifted) : Batch(events) {
    // The delegated constructor has already counted this batch, so 1 means it is the outermost.
    if (events_.batches_ != 1 || lifted.empty()) return;
    std::erase_if(events_.batch_, [&](const Hit& h) {
        for (const GameObject* o = h.object; o; o = o->parent())
            if (std::find(lifted.begin(), lifted.end(), o) != lifted.end()) return true;
        return false;
    });
}

EventSystem::Batch::~Batch() {
    if (--events_.batches_ == 0) events_.batch_.clear();
}

GameObject* EventSystem::RaycastFront(Vector2 point) const {
    // RaycastAll's first: the highest rank (no two hits share one), without sorting them all.
    const Hit* front = nullptr;
    std::vector<Hit> hits;
    // These hits are already filtered by the point, so the loop tests areas only for a batch.
    if (batches_ == 0) hits = Hittable(&point);
    for (const Hit& h : batches_ > 0 ? batch_ : hits)
        if ((batches_ == 0 || h.object->area->Contains(point)) && (!front || h.rank > front->rank)) front = &h;
    return front ? front->object : nullptr;
}

// Built anew for each event, so the press, drag and dragging values are those at the time of
// sending.
PointerEventData EventSystem::Data(const Pointer& p, GameObject* hit) const {
    PointerEventData d;
    d.pointerId = p.id;
    d.position = p.position;
    d.pressPosition = p.pressPosition;
    d.delta = p.delta;
    d.button = p.button;
    d.hit = hit;
    d.pointerPress = p.press.Get();
    d.pointerDrag = p.drag.Get();
    d.dragging = p.dragging;
    return d;
}

void EventSystem::Process(const std::vector<PointerAction>& actions) {
    std::set<int> moved;
    for (const auto& a : actions) {
        // One mouse move concerns several pointers. Indexing creates the -1 entry, so the mouse
        // can hover before its first press.
        if (a.IsMouse() && a.kind == PointerAction::Kind::Move) {
            // The mouse buttons share one position.
            pointers_[-1].id = -1;
            pointers_[-1].button = PointerButton::Primary;
            // Negative ids are the mouse's buttons; moving them all lets any held one drag, though
            // only -1 hovers.
            for (auto& [id, p] : pointers_)
                if (id < 0) MoveTo(p, a.position);
            moved.insert(-1);
            continue;
        }
        Pointer& p = pointers_[a.pointerId];
        p.id = a.pointerId;
        p.button = a.button;
        moved.insert(a.pointerId);
        switch (a.kind) {
            case PointerAction::Kind::Down:
                if (p.pressed) break;  // a second down without an up: the device lost the up
                // A down is not a movement, so the jump from the last known position is not
                // reported as one.
                p.delta = {};
                p.position = a.position;
                if (Hovers(p)) Hover(p, RaycastFront(p.position));
                Press(p);
                break;
            case PointerAction::Kind::Move: MoveTo(p, a.position); break;
            case PointerAction::Kind::Up:
                p.delta = {a.position.x - p.position.x, a.position.y - p.position.y};
                p.position = a.position;
                // Must come before the hover update, so that up, click and drop arrive ahead of
                // any exit.
                Release(p);
                if (!a.IsMouse()) {
                    Hover(p, nullptr);  // a lifted finger leaves what it touched
                    // Destroys what p refers to, so p must not be used after this; a later touch
                    // with this id starts from fresh state.
                    pointers_.erase(a.pointerId);
                } else if (Hovers(p)) {
                    Hover(p, RaycastFront(p.position));
                }
                break;
        }
    }
    // What is under a resting pointer can change: objects come, go and move.
    for (auto& [id, p] : pointers_)
        if (!moved.count(id) && Hovers(p) && (id == -1 || p.pressed)) Hover(p, RaycastFront(p.position));
}

void EventSystem::MoveTo(Pointer& p, Vector2 position) {
    // Needs the old position, so it comes before the assignment: x from 100 to 104 gives 4.
    p.delta = {position.x - p.position.x, position.y - p.position.y};
    p.position = position;
    if (Hovers(p)) Hover(p, RaycastFront(position));
    if (p.pressed) DragStep(p);
}

void EventSystem::Hover(Pointer& p, GameObject* hit) {
    // The front of the chain is the object hit last time, so an unchanged hit sends nothing.
    if (!p.hovered.empty() && p.hovered.front().Get() == hit) return;
    if (p.hovered.empty() && !hit) return;
    auto chain = ChainFrom(hit);
    // Exit what the pointer left and enter what it reached, each from the deepest object up;
    // the parents both share get neither.
    for (auto& old : p.hovered)
        if (GameObject* o = old.Get(); o && !InChain(chain, o)) {
            auto d = Data(p, hit);
            Send<IPointerExitHandler>(o, d, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
        }
    for (auto& now : chain)
        if (GameObject* o = now.Get(); o && !InChain(p.hovered, o)) {
            auto d = Data(p, hit);
            Send<IPointerEnterHandler>(o, d, &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter");
        }
    // Replaced only after both loops, which compare against the old chain.
    p.hovered = std::move(chain);
}

void EventSystem::Press(Pointer& p) {
    GameObject* hit = RaycastFront(p.position);
    p.pressed = true;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pressPosition = p.position;
    // Cleared before the event data is built, so the down event carries nothing from an earlier
    // press.
    p.press.Reset();
    p.drag.Reset();
    auto d = Data(p, hit);
    GameObject* press = HandlerOver<IPointerDownHandler>(hit);
    d.pointerPress = press;
    Send<IPointerDownHandler>(press, d, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    // Without a down handler, the click handler holds the press.
    p.click = Ref<GameObject>(HandlerOver<IPointerClickHandler>(hit));
    p.press = Ref<GameObject>(press ? press : p.click.Get());
    p.drag = Ref<GameObject>(DragHandlerOver(hit));
}

void EventSystem::DragStep(Pointer& p) {
    GameObject* drag = p.drag.Get();
    // Without a drag handler the press stays a click however far it moves, provided it is released
    // over the same click handler.
    if (!drag) return;
    GameObject* hit = nullptr;
    if (!p.dragging) {
        const float dx = p.position.x - p.pressPosition.x, dy = p.position.y - p.pressPosition.y;
        const float t = static_cast<float>(pixelDragThreshold);
        // Compares squared lengths: with a threshold of 10, a move of (6, 8) gives 100 and starts
        // the drag, while (6, 7) gives 85 and does not.
        if (dx * dx + dy * dy < t * t) return;
        hit = RaycastFront(p.position);
        p.dragging = true;
        p.eligibleForClick = false;  // a drag is not a click
        auto d = Data(p, hit);
        Send<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        // A press held by another object than the dragged one ends now.
        if (GameObject* press = p.press.Get(); press && press != drag) {
            auto up = Data(p, hit);
            Send<IPointerUpHandler>(press, up, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
            // Keeps Release from sending this object a second up.
            p.press.Reset();
        }
    } else {
        hit = RaycastFront(p.position);
    }
    // Looked up again because the handlers above may have removed the object. The first drag event
    // follows begin drag in the same step.
    if ((drag = p.drag.Get())) {
        auto d = Data(p, hit);
        Send<IDragHandler>(drag, d, &IDragHandler::OnDrag, "OnDrag");
    }
}

void EventSystem::Release(Pointer& p) {
    if (!p.pressed) return;
    GameObject* hit = RaycastFront(p.position);
    auto d = Data(p, hit);
    // The press may have been let go when a drag began; Send ignores a null target.
    Send<IPointerUpHandler>(p.press.Get(), d, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    GameObject* click = p.click.Get();
    // The handler is searched from the release point, so press and release may hit different
    // children of one button and still click.
    if (p.eligibleForClick && click && HandlerOver<IPointerClickHandler>(hit) == click) {
        auto c = Data(p, hit);
        Send<IPointerClickHandler>(click, c, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    }
    if (p.dragging) {
        auto drop = Data(p, hit);
        Send<IDropHandler>(HandlerOver<IDropHandler>(hit), drop, &IDropHandler::OnDrop, "OnDrop");
        auto end = Data(p, hit);
        Send<IEndDragHandler>(p.drag.Get(), end, &IEndDragHandler::OnEndDrag, "OnEndDrag");
    }
    // Cleared last, because the drop and end-drag events still report dragging and the dragged
    // object.
    p.pressed = false;
    p.dragging = false;
    p.eligibleForClick = false;
    p.press.Reset();
    p.click.Reset();
    p.drag.Reset();
}

}  // namespace Engine
