#include "App/SceneView.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "App/CommandLine.h"
#include "App/DisplayNames.h"
#include "App/RichText.h"
#include "App/TapPoint.h"
#include "Engine/Button.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Dropdown.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/PointerInput.h"
#include "Engine/Screen.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/InputField.h"
#include "Engine/Slider.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Text.h"
#include "Engine/Toggle.h"
#include "Engine/World.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"

namespace App {

namespace {

using Kind = SceneView::Kind;
using Entry = SceneView::Entry;
// How the event system orders what lies under a point: UI first, then the canvas's order, the
// sprite's order, and the object drawn later.
using Rank = std::tuple<bool, int, int, size_t>;

std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The text table's entry for `key`, without counting a miss when there is none.
std::string TableText(const std::string& key) {
    const LocalizationManager* texts = LocalizationManager::instance();
    if (key.empty() || !texts || !texts->ContainsLocalizedValue(key)) return {};
    return texts->GetLocalizedValue(key);
}

// Depth first over the active objects, each with the canvas over it (its own or its nearest
// ancestor's), found on the way down rather than by a walk up from every object.
template <class F>
void VisitWithCanvas(Engine::GameObject& o, const Engine::Canvas* above, F& fn) {
    if (!o.activeSelf()) return;
    const Engine::Canvas* own = o.GetComponent<Engine::Canvas>();
    const Engine::Canvas* canvas = own ? own : above;
    fn(o, canvas);
    for (size_t i = 0; i < o.childCount(); ++i) VisitWithCanvas(*o.GetChild(i), canvas, fn);
}

std::string PathOf(const Engine::GameObject& o) {
    std::string path = o.name();
    for (const Engine::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

bool FullScreen(const Engine::GameObject& o) {
    if (!o.area) return false;
    const Engine::Rect& a = *o.area;
    return a.x <= 0.0f && a.y <= 0.0f && a.x + a.width >= static_cast<float>(Engine::Screen::width()) &&
           a.y + a.height >= static_cast<float>(Engine::Screen::height());
}

// What the player sees of the object's own graphic: false when it has one and none shows.
bool GraphicShows(const Engine::GameObject& o) {
    const auto* sprite = o.GetComponent<Engine::SpriteRenderer>();
    const auto* image = o.GetComponent<Engine::Image>();
    const auto* text = o.GetComponent<Engine::Text>();
    if (!sprite && !image && !text) return true;
    return (sprite && sprite->IsVisible()) || (image && image->IsVisible()) || (text && text->IsVisible());
}

// A UI object without an area is on the screen where it stands (a shut panel's children are not).
bool StandsOnScreen(const Engine::GameObject& o, bool ui) {
    if (!ui || o.area) return true;
    const Engine::Vector3 p = o.transform().position();
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(Engine::Screen::width()) &&
           p.y <= static_cast<float>(Engine::Screen::height());
}

// A button's label: a text that shows on it or on one of its children (deeper ones belong to
// what the button holds, such as a window's body).
std::string LabelText(Engine::GameObject& o) {
    if (auto* t = o.GetComponent<Engine::Text>(); t && t->IsVisible()) return t->text;
    for (size_t i = 0; i < o.childCount(); ++i) {
        Engine::GameObject* c = o.GetChild(i);
        if (auto* t = c->GetComponent<Engine::Text>(); t && c->activeInHierarchy() && t->IsVisible()) return t->text;
    }
    return {};
}

// A drop shadow's offset at most: a text this near a later sibling that says the same is its shadow.
constexpr float kShadowReach = 8.0f;

// A text drawn under a later sibling that says the same at about the same place (a drop
// shadow): the player reads it once. Equal texts apart ("01" days and "01" minutes) both show.
bool Shadowed(const Engine::GameObject& o) {
    const Engine::GameObject* parent = o.parent();
    const auto* own = o.GetComponent<Engine::Text>();
    if (!parent || !own) return false;
    const Engine::Vector3 at = o.transform().position();
    bool later = false;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        const Engine::GameObject* sibling = parent->GetChild(i);
        if (sibling == &o) {
            later = true;
            continue;
        }
        const auto* t = sibling->GetComponent<Engine::Text>();
        if (!later || !t || !sibling->activeInHierarchy() || !t->IsVisible() || t->text != own->text) continue;
        const Engine::Vector3 there = sibling->transform().position();
        if (std::abs(there.x - at.x) <= kShadowReach && std::abs(there.y - at.y) <= kShadowReach) return true;
    }
    return false;
}

// A text that repeats another one shown elsewhere (the tutorial's copy of the pointer label).
bool Copy(const Engine::GameObject& o) {
    const std::string original = DisplayNames::Current().CopyOf(o.name());
    if (original.empty()) return false;
    const Engine::GameObject* other = Engine::GameObject::FindGlobal(original);
    const auto* mine = o.GetComponent<Engine::Text>();
    const auto* theirs = other ? other->GetComponent<Engine::Text>() : nullptr;
    return mine && theirs && theirs->IsVisible() && theirs->text == mine->text;
}

// The conversation's widgets: the dialog's own lines show them.
bool InConversation(const Engine::GameObject& o) {
    for (const Engine::GameObject* p = &o; p; p = p->parent())
        if (p->GetComponent<DialogController>()) return true;
    return false;
}

// The briefcase's slots and what they show: the view lists the held items instead.
bool InSlot(const Engine::GameObject& o) {
    for (const Engine::GameObject* p = &o; p; p = p->parent())
        if (p->GetComponent<GridItem>()) return true;
    return false;
}

// A progress bar's part: how much of the image is filled, when not all of it.
std::string Filled(const Engine::GameObject& o) {
    const auto* image = o.GetComponent<Engine::Image>();
    if (!image || !image->IsVisible() || image->shownSprite().empty() || image->fillAmount >= 1.0f) return {};
    return "filled " + std::to_string(static_cast<int>(std::lround(image->fillAmount * 100.0f))) + "%";
}

// What a shown skeleton's slots show ("Mid=Tape2_lock"), by slot name; "" when it has none.
std::string Attachments(const Engine::GameObject& o) {
    const auto* skeleton = o.GetComponent<Engine::SkeletonAnimation>();
    if (!skeleton || !skeleton->isActiveAndEnabled() || skeleton->alpha() <= 0.0f) return {};
    std::string out;
    for (const auto& [slot, attachment] : skeleton->attachments())
        if (!attachment.empty()) out += (out.empty() ? "" : ", ") + slot + "=" + attachment;
    return out;
}

std::string ControlState(const Engine::GameObject& o, Kind kind) {
    switch (kind) {
        case Kind::Sprite: {
            const std::string filled = Filled(o), shown = Attachments(o);
            return filled + (!filled.empty() && !shown.empty() ? ", " : "") + shown;
        }
        case Kind::Toggle: return o.GetComponent<Engine::Toggle>()->isOn ? "on" : "off";
        case Kind::Slider: {
            const auto* s = o.GetComponent<Engine::Slider>();
            return Number(s->value) + " (" + Number(s->minValue) + " to " + Number(s->maxValue) + ")";
        }
        case Kind::Dropdown: {
            const auto* d = o.GetComponent<Engine::Dropdown>();
            std::string options;
            for (auto& option : d->options) options += (options.empty() ? "" : ", ") + Quoted(option);
            return std::to_string(d->value) + " " + Quoted(d->captionText()) + " (options " + options + ")";
        }
        case Kind::Field: return Quoted(o.GetComponent<Engine::InputField>()->text);
        default: return {};
    }
}

// The kind of entry the object makes, if it makes one.
std::optional<Kind> KindOf(const Engine::GameObject& o, bool ui) {
    const auto* selectable = o.GetComponent<Engine::Selectable>();
    if (selectable && selectable->isActiveAndEnabled()) {
        if (o.GetComponent<Engine::Button>()) return Kind::Button;
        if (o.GetComponent<Engine::Toggle>()) return Kind::Toggle;
        if (o.GetComponent<Engine::Slider>()) return Kind::Slider;
        if (o.GetComponent<Engine::Dropdown>()) return Kind::Dropdown;
        if (o.GetComponent<Engine::InputField>()) return Kind::Field;
    }
    if (Engine::PointerInput::TakesPointer(o) && (!selectable || selectable->isActiveAndEnabled())) return Kind::Tap;
    // A control's label shows as the control's display text, not once more on its own.
    const bool label = o.parent() && o.parent()->GetComponent<Engine::Selectable>();
    if (auto* t = o.GetComponent<Engine::Text>(); t && t->IsVisible() && !label) return Kind::Text;
    if (auto* s = o.GetComponent<Engine::SpriteRenderer>(); !ui && s && s->IsVisible() && !s->sprite.empty())
        return Kind::Sprite;
    // A partly filled bar and a skeleton's attachments (a tape's padlock) tell the player something.
    if ((ui && !Filled(o).empty()) || !Attachments(o).empty()) return Kind::Sprite;
    return std::nullopt;
}

// The loop a shown part plays in by itself for as long as the room lasts (a fire's frames, the
// clouds): the object the scene tags "Ambient", nearest first; null when none. Its parts are no
// state, so the view lists the loop once, whichever part shows.
Engine::GameObject* AmbientLoop(Engine::GameObject& o) {
    for (Engine::GameObject* p = &o; p; p = p->parent())
        if (p->CompareTag("Ambient")) return p;
    return nullptr;
}

// Where an entry is: the room and its mission, for names given to one room or mission only.
struct Place {
    std::string scene, mission;
};

// An object's display text by its name: the text table's entry, else the view's name for it.
std::string NameText(const Engine::GameObject& o) {
    if (std::string text = TableText(o.name()); !text.empty()) return text;
    return DisplayNames::Current().Plain(o.name());
}

// The display text as written, markup and all: the view's name for the object in this place
// first, then its label, its key's text, its own text, its name's.
std::string DisplayOf(Engine::GameObject& o, Kind kind, const Place& at) {
    if (kind == Kind::Text) return o.GetComponent<Engine::Text>()->text;
    // Names for one room or mission are for the room's own objects, not the HUD's over it.
    const bool own = o.scene() && o.scene()->name() == at.scene;
    const std::string scoped = DisplayNames::Current().Scoped(own ? at.scene : "", own ? at.mission : "", PathOf(o));
    if (!scoped.empty()) return scoped;
    if (kind == Kind::Button || kind == Kind::Toggle) {
        if (std::string label = LabelText(o); !label.empty()) return label;
        return NameText(o);
    }
    if (auto* i = o.GetComponent<Interactable>(); i && !i->key.empty())
        if (std::string text = TableText(i->key); !text.empty()) return text;
    if (auto* t = o.GetComponent<Engine::Text>(); t && t->IsVisible()) return t->text;
    return NameText(o);
}

// The window a full-screen panel belongs to: up through parents that hold nothing else (a
// modal's root around its panel), so the red panel of the HUD is "RedPanel" and the pager's
// panel is "Pager".
template <class Object>
Object* WindowRoot(Object* panel) {
    Object* w = panel;
    while (w->parent() && w->parent()->childCount() == 1) w = w->parent();
    return w;
}

// A full-screen panel that shows and holds something: a window. A backdrop with nothing on it
// (the open briefcase's blur) covers, but is no window.
bool WindowPanel(const Engine::GameObject& o) {
    return FullScreen(o) && GraphicShows(o) && WindowRoot(&o)->childCount() > 0;
}

// The window `o` is part of: the window of a panel it lies on, or the window without a backdrop
// it is in; null when none.
const Engine::GameObject* WindowAround(const Engine::GameObject& o) {
    const Engine::GameObject* root = &o;
    for (const Engine::GameObject* p = &o; p; p = p->parent()) {
        if (WindowPanel(*p)) return WindowRoot(p);
        root = p;
    }
    return DisplayNames::Current().IsWindow(root->name()) ? root : nullptr;
}

// The window as the player reads it: the text it shows as its title (the game's windows name it
// "Title"), else the view's name for the window, else its object's name.
std::string WindowTitle(const Engine::GameObject& root) {
    for (const Engine::Text* t : root.GetComponentsInChildren<Engine::Text>(false))
        if (t->gameObject()->name() == "Title" && t->IsVisible()) return RichText::Plain(t->text);
    if (std::string named = NameText(root); !named.empty()) return named;
    return root.name();
}

// A window without a backdrop (a tuner over a keypad): the topmost active root the view's names
// list as one.
Engine::GameObject* BareWindow(const std::vector<Engine::GameObject*>& roots) {
    Engine::GameObject* found = nullptr;
    for (Engine::GameObject* root : roots)
        if (root->activeInHierarchy() && DisplayNames::Current().IsWindow(root->name())) found = root;
    return found;
}

// A control of the open window drawn over another of its name and display text (the tuner's
// close over the recorder's) is the one the player reads and presses: the one behind is its twin,
// named by its path. `ranks` are the entries' ranks.
void MarkTwins(std::vector<Entry>& entries, const std::vector<Rank>& ranks, const Place& at) {
    std::map<std::string, std::vector<size_t>> byName;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].inWindow && entries[i].Reachable()) byName[entries[i].object->name()].push_back(i);
    for (auto& [name, same] : byName) {
        if (same.size() < 2) continue;
        // A view made without display texts (a lookup by name) reads these few.
        std::map<size_t, std::string> text;
        for (size_t i : same)
            text[i] = entries[i].display.empty() ? RichText::Plain(DisplayOf(*entries[i].object.Get(), entries[i].kind, at))
                                                 : entries[i].display;
        for (size_t i : same)
            for (size_t j : same)
                if (ranks[j] > ranks[i] && text[j] == text[i]) {
                    entries[i].twin = true;
                    entries[i].name = entries[i].path;
                }
    }
}

// For names that several entries share (twins aside), the shortest end of each path that no other one has.
void TellApart(std::vector<Entry>& entries) {
    std::map<std::string, std::vector<Entry*>> byName;
    for (Entry& e : entries)
        if (!e.twin) byName[e.object->name()].push_back(&e);
    for (auto& [name, same] : byName) {
        if (same.size() < 2) continue;
        for (Entry* e : same) {
            std::vector<std::string> steps;
            std::stringstream path(e->path);
            for (std::string step; std::getline(path, step, '/');) steps.push_back(step);
            for (size_t n = 2; n <= steps.size(); ++n) {
                std::string tail;
                for (size_t i = steps.size() - n; i < steps.size(); ++i) tail += (tail.empty() ? "" : "/") + steps[i];
                const bool unique = std::none_of(same.begin(), same.end(), [&](Entry* other) {
                    return other != e && (other->path == tail || other->path.ends_with("/" + tail));
                });
                e->name = tail;
                if (unique) break;
            }
        }
    }
}

// How well `name` fits the entry: 1 its name or whole path, 2 an end of its path, 3 its display
// text (not a text's words); 0 not at all. A twin fits by its path alone.
int Fits(const Entry& e, const std::string& name) {
    if (e.twin && name.find('/') == std::string::npos) return 0;
    if (e.name == name || e.path == name) return 1;
    if (e.path.ends_with("/" + name)) return 2;
    if (!e.display.empty() && e.kind != Kind::Text && !e.twin && CommandLine::Lower(e.display) == CommandLine::Lower(name)) return 3;
    return 0;
}

const char* KindWord(Kind kind) {
    switch (kind) {
        case Kind::Tap: return "tap";
        case Kind::Button: return "button";
        case Kind::Toggle: return "toggle";
        case Kind::Slider: return "slider";
        case Kind::Dropdown: return "dropdown";
        case Kind::Field: return "field";
        case Kind::Sprite: return "see";
        case Kind::Text: return "text";
    }
    return "";
}

std::string Line(const Entry& e) {
    if (e.kind == Kind::Text) return std::string("text: ") + e.name + ": " + e.rich;
    std::string line = KindWord(e.kind);
    if (!e.interactable) line += " (off)";
    line += ": " + (e.display.empty() || e.display == e.name ? e.name : e.rich + " [" + e.name + "]");
    if (!e.state.empty()) line += " = " + e.state;
    return line;
}

}  // namespace

std::string SceneView::DisplayText(const std::string& key) { return TableText(key); }

std::string SceneView::MissionOf(const std::string& scene) {
    // The longest mission name it begins with.
    std::string found;
    for (const char* mission : Missions::All) {
        const std::string m = mission;
        if (scene.rfind(m, 0) == 0 && m.size() > found.size()) found = m;
    }
    return found;
}

std::string SceneView::ControlText(Engine::GameObject& object, const std::string& scene) {
    const bool labelled = object.GetComponent<Engine::Button>() || object.GetComponent<Engine::Toggle>();
    return RichText::Plain(DisplayOf(object, labelled ? Kind::Button : Kind::Tap, {scene, MissionOf(scene)}));
}

std::string SceneView::Labelled(const std::string& id) {
    const std::string text = TableText(id);
    return text.empty() || text == id ? id : text + " [" + id + "]";
}

std::string SceneView::Entry::Label() const {
    if (display.empty() || display == name) return name;
    return display + " [" + name + "]";
}

SceneView SceneView::Of(Engine::World& world) { return Make(world, {}); }

SceneView SceneView::Beneath(Engine::World& world, const std::vector<const Engine::GameObject*>& lifted) {
    return Make(world, {}, lifted);
}

Engine::GameObject* SceneView::ResolveIn(Engine::World& world, const std::string& name, std::string& error,
                                         bool reachableOnly) {
    // An entry fits a name by its name or path only if its object's name ends as the name does:
    // those entries alone, told apart among themselves as among all and without display texts,
    // decide unless none fits.
    const std::string_view end = std::string_view(name).substr(name.rfind('/') + 1);
    if (!end.empty()) {
        const SceneView few = Make(world, end);
        if (const Lookup found = few.Find(name, reachableOnly); found.entry || !found.error.empty()) {
            error = found.error;
            return found.entry ? found.entry->object.Get() : nullptr;
        }
    }
    return Of(world).Resolve(name, error, reachableOnly);
}

SceneView SceneView::Make(Engine::World& world, std::string_view nameEnd,
                          const std::vector<const Engine::GameObject*>& lifted) {
    const Engine::EventSystem::Batch rays(world.eventSystem(), lifted);  // nothing changes while the view is made
    SceneView view;
    view.scene = world.ActiveScene().name();
    const Place at{view.scene, MissionOf(view.scene)};
    if (const std::string& mission = at.mission; !mission.empty()) {
        view.title = TableText(view.scene);
        if (view.title.empty()) view.title = DisplayNames::Current().Plain(view.scene);
        if (view.title.empty()) view.title = TableText(mission + "MissionTitle");
        if (view.title.empty()) view.title = mission;
    }

    // Every active object with its rank; the topmost full-screen panel that takes rays covers
    // everything ranked below it.
    struct Placed {
        Engine::GameObject* object;
        Rank rank;
        bool ui;
    };
    std::vector<Placed> placed;
    size_t order = 0;
    std::vector<Engine::GameObject*> roots;
    auto place = [&](Engine::GameObject& o, const Engine::Canvas* canvas) {
        const auto* sprite = canvas ? nullptr : o.GetComponent<Engine::SpriteRenderer>();
        placed.push_back({&o, {canvas != nullptr, canvas ? canvas->sortingOrder : 0, sprite ? sprite->sortingOrder : 0, ++order},
                          canvas != nullptr});
        if (canvas && !canvas->enabled()) placed.back().object = nullptr;  // draws nothing
        for (const Engine::GameObject* l : lifted)
            if (TapPoint::Within(&o, *l)) placed.back().object = nullptr;  // put away
    };
    for (Engine::Scene* scene : world.LoadedScenes())
        for (auto* root : scene->GetRootGameObjects()) {
            roots.push_back(root);
            VisitWithCanvas(*root, nullptr, place);
        }
    const Placed* cover = nullptr;    // takes every ray: nothing under it is reached
    const Placed* panel = nullptr;    // the same, and shows: a window
    for (const Placed& p : placed) {
        if (!p.object || !FullScreen(*p.object) || !Engine::EventSystem::Reachable(*p.object)) continue;
        if (!cover || p.rank > cover->rank) cover = &p;
        // A backdrop with nothing on it (the open briefcase's blur) covers, but is no window.
        if (WindowPanel(*p.object) && (!panel || p.rank > panel->rank)) panel = &p;
    }
    Engine::GameObject* bare = BareWindow(roots);
    Engine::GameObject* windowRoot = panel ? WindowRoot(panel->object) : bare;
    if (windowRoot) {
        view.window = windowRoot->name();
        view.windowTitle = WindowTitle(*windowRoot);
        view.windowObject = windowRoot;
    }

    if (cover) view.cover_ = cover->object;
    std::vector<Rank> ranks;  // the entries'
    for (const Placed& p : placed) {
        if (!p.object || InSlot(*p.object)) continue;
        // What a part of a loop shows is the loop, listed once.
        Engine::GameObject* loop = AmbientLoop(*p.object);
        auto named = [&](const Engine::GameObject* o) { return o && o->name().ends_with(nameEnd); };
        if (!nameEnd.empty() && !named(p.object) && !named(loop)) continue;
        const auto kind = KindOf(*p.object, p.ui);
        if (!kind) continue;
        if (cover && p.rank < cover->rank) {
            view.under_.push_back(p.object);
            continue;
        }
        if (*kind != Kind::Sprite) loop = nullptr;
        if (loop && std::any_of(view.entries.begin(), view.entries.end(), [&](const Entry& e) { return e.object == loop; }))
            continue;
        Engine::GameObject& o = loop ? *loop : *p.object;
        if (!nameEnd.empty() && !named(&o)) continue;
        // A button may be a see-through hit area with a label on it.
        const bool labelled = (*kind == Kind::Button || *kind == Kind::Toggle) && !LabelText(o).empty();
        if (!GraphicShows(*p.object) && !labelled) continue;
        if (*kind == Kind::Text && (Shadowed(o) || Copy(o))) continue;
        if (!StandsOnScreen(o, p.ui)) continue;
        const bool reachable = *kind <= Kind::Field;
        if (reachable && o.area && !TapPoint::Of(o).point) continue;
        if (reachable && !o.area && !Engine::EventSystem::Reachable(o)) continue;
        Entry e;
        e.kind = *kind;
        e.object = &o;
        e.path = PathOf(o);
        e.name = o.name();
        if (nameEnd.empty()) {  // a display text fits a name only after names and paths
            e.rich = DisplayOf(o, *kind, at);
            e.display = RichText::Plain(e.rich);
            e.state = ControlState(o, *kind);
        }
        if (auto* s = o.GetComponent<Engine::Selectable>(); s && reachable && *kind != Kind::Tap)
            e.interactable = s->IsInteractable();
        // A window without a backdrop over the open one (the tuner over the recorder) is part of it.
        e.inWindow = windowRoot && (TapPoint::Within(&o, *windowRoot) || (bare && TapPoint::Within(&o, *bare)));
        e.conversation = InConversation(o);
        view.entries.push_back(std::move(e));
        ranks.push_back(p.rank);
    }
    MarkTwins(view.entries, ranks, at);
    TellApart(view.entries);
    std::sort(view.under_.begin(), view.under_.end());
    return view;
}

std::string SceneView::CoverName(Engine::GameObject& cover) {
    if (std::string named = DisplayNames::Current().Cover(PathOf(cover)); !named.empty()) return named;
    if (InConversation(cover)) return "the conversation";
    if (const Engine::GameObject* window = WindowAround(cover)) return "the window " + Quoted(WindowTitle(*window));
    const std::string text = ControlText(cover, cover.scene() ? cover.scene()->name() : std::string());
    return Quoted(text.empty() ? cover.name() : text);
}

Engine::GameObject* SceneView::CoverOver(const Engine::GameObject& object) const {
    return std::binary_search(under_.begin(), under_.end(), &object) ? cover_.Get() : nullptr;
}

SceneView::Lookup SceneView::Find(const std::string& name, bool reachableOnly) const {
    // The best fits only: a name as the view gives it wins over ends of paths and display texts.
    std::vector<const Entry*> fits;
    int best = 4;
    for (const Entry& e : entries) {
        const int fit = reachableOnly && !e.Reachable() ? 0 : Fits(e, name);
        if (fit == 0 || fit > best) continue;
        if (fit < best) fits.clear();
        best = fit;
        fits.push_back(&e);
    }
    if (fits.size() == 1) return {fits.front(), {}};
    if (fits.empty()) return {};
    std::string names;
    for (size_t i = 0; i < fits.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == fits.size() ? " or " : ", ") + fits[i]->name;
    return {nullptr, "\"" + name + "\" is ambiguous: it could be " + names};
}

Engine::GameObject* SceneView::Resolve(const std::string& name, std::string& error, bool reachableOnly) const {
    const Lookup found = Find(name, reachableOnly);
    if (!found.error.empty()) {
        error = found.error;
        return nullptr;
    }
    return found.entry ? found.entry->object.Get() : Engine::GameObject::FindGlobal(name);
}

bool SceneView::Shows(const std::string& name) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return Fits(e, name) > 0; });
}

std::vector<std::string> SceneView::Names() const {
    std::set<std::string> names;
    for (const Entry& e : entries)
        if (e.kind != Kind::Text && !e.twin) names.insert(e.name);
    return {names.begin(), names.end()};
}

std::vector<std::string> SceneView::RoomLines() const {
    std::vector<std::string> lines{"scene: " + scene};
    if (!title.empty()) lines.push_back("room: " + title);
    for (const Entry& e : entries)
        if (!e.inWindow && !e.conversation && !e.twin && e.Reachable()) lines.push_back(Line(e));
    for (const Entry& e : entries)
        if (!e.inWindow && !e.conversation && !e.Reachable()) lines.push_back(Line(e));
    return lines;
}

std::vector<std::string> SceneView::WindowLines() const {
    std::vector<std::string> lines;
    if (window.empty()) return lines;
    lines.push_back("window: " + windowTitle);
    for (const Entry& e : entries)
        if (e.inWindow && !e.conversation && !e.twin) lines.push_back("  " + Line(e));
    return lines;
}

std::vector<std::string> SceneView::Describe(Engine::World& world) {
    const SceneView view = Of(world);
    std::vector<std::string> lines = view.RoomLines();
    for (auto& l : view.WindowLines()) lines.push_back(l);
    return lines;
}

}  // namespace App
