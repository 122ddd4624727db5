#include "App/ExplorerProbe.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "App/CommandInterpreter.h"
#include "App/SceneView.h"
#include "App/TapPoint.h"
#include "Engine/Button.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/PointerInput.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Text.h"
#include "Engine/Toggle.h"
#include "Engine/World.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Help/Pager.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/AES.h"
#include "Zeph/Prefs.h"

namespace App {

namespace {

using Snapshot = ExplorerProbe::Snapshot;

// The HUD's controls that belong to a mission's play: finish, restart, skip the tutorial, the map.
// The rest of the HUD (pause, shop, hints, the briefcase's own buttons) is reached through the
// item commands or is no part of a mission.
const std::set<std::string> kHudControls = {"ExitMission", "RedPanel", "SkipButton", "MapIcon"};
// Controls of the room's windows that buy things rather than play the mission.
const std::set<std::string> kLeftAlone = {"MoreHints"};
constexpr const char* kRestartControl = "RedPanel";
constexpr const char* kFinishControl = "ExitMission";
constexpr const char* kTutorial = "Tutorial";
// A mission dictionary's held items: the order they were picked up in is no state of the game.
constexpr const char* kHeldEntry = "items";
// Entries no code reads once the switch beside them is set.
const std::pair<const char*, const char*> kUnreadOnceSet[] = {{"TutorialStep", "TutorialStop"}};

bool InHud(const Engine::GameObject& o) {
    const Engine::GameObject* root = &o;
    while (root->parent()) root = root->parent();
    return &Engine::World::Current().PersistentScene() == root->scene();
}

std::string PathOf(const Engine::GameObject& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name();
}

std::string Joined(std::vector<std::string> items, bool sorted) {
    if (sorted) std::sort(items.begin(), items.end());
    std::string out;
    for (auto& i : items) out += (out.empty() ? "" : ", ") + i;
    return out;
}

std::string VisibleSprite(const Engine::GameObject& o) {
    if (auto* s = o.GetComponent<Engine::SpriteRenderer>(); s && s->IsVisible() && !s->sprite.empty()) return s->sprite;
    if (auto* i = o.GetComponent<Engine::Image>(); i && i->IsVisible() && !i->shownSprite().empty()) return i->shownSprite();
    return {};
}

// The names of the scene file's own roots: windows made later from templates are not the room.
const std::set<std::string>& FileRoots(Engine::World& world, const std::string& scene) {
    static std::map<std::string, std::set<std::string>> cache;
    auto [it, fresh] = cache.try_emplace(world.ScenePath(scene));
    if (!fresh) return it->second;
    try {
        std::ifstream in(it->first);
        const auto j = nlohmann::json::parse(in);
        for (auto& o : j.at("objects")) it->second.insert(o.at("name").get<std::string>());
    } catch (const std::exception&) {
        // An unreadable scene did not load either: no roots of its own.
    }
    return it->second;
}

std::vector<std::string> SlotIds() {
    std::vector<std::string> out;
    GridManager* grid = HUD::Exists() ? HUD::Instance()->gridManager.Get() : nullptr;
    if (!grid) return out;
    Engine::GameObject* g = grid->gameObject();
    for (size_t i = 0; i < g->childCount(); ++i)
        if (auto* slot = g->GetChild(i)->GetComponent<GridItem>(); slot && !slot->destroyed && !slot->itemName.empty())
            out.push_back(slot->itemName);
    return out;
}

// Readable names of the entries the store may hold: the global keys, each mission's dictionaries.
// Every capture reads them: they are hashed once per mission and store key.
const std::map<std::string, std::string>& EntryNames(const std::string& mission) {
    static std::map<std::string, std::map<std::string, std::string>> cache;
    auto [it, fresh] = cache.try_emplace(mission + "\n" + Zeph::Prefs::skey());
    std::map<std::string, std::string>& names = it->second;
    if (!fresh) return names;
    auto add = [&names](const std::string& key) { names[Zeph::Prefs::Hash(key)] = key; };
    for (const char* key : PrefsKeys::All) add(key);
    std::vector<std::string> missions(Missions::All.begin(), Missions::All.end());
    missions.push_back(mission);
    for (const std::string& m : missions)
        for (const char* suffix : {"", "Progress", "ProgressExtra"}) add(m + suffix);
    return names;
}

// The decoded value of a stored entry; an entry that did not change since the last capture is
// not decrypted again.
std::string DecodeValue(const std::string& stored) {
    static std::unordered_map<std::string, std::string> seen;  // under `seenKey`
    static std::string seenKey;
    const std::string& key = Zeph::Prefs::skey();
    if (key != seenKey) {
        seen.clear();
        seenKey = key;
    }
    if (auto it = seen.find(stored); it != seen.end()) return it->second;
    std::string value;
    try {
        value = Zeph::AES::Decrypt(stored.substr(0, stored.find('.')), key);
        // A dictionary's names in order: the same content written in another order is the same save.
        nlohmann::json parsed = nlohmann::json::parse(value);
        if (parsed.is_object()) {
            if (auto held = parsed.find(kHeldEntry); held != parsed.end() && held->is_array())
                std::sort(held->begin(), held->end());
            // Positions that drift by themselves as time passes (the park's clouds) are no state.
            for (const char* drifting : {"Cloud1", "Cloud2", "Cloud3", "Cloud4"}) parsed.erase(drifting);
            // Nor is an entry that a switch once set leaves unread for good (the skipped tutorial's step).
            for (const auto& [unread, once] : kUnreadOnceSet)
                if (auto it = parsed.find(once); it != parsed.end() && *it == true) parsed.erase(unread);
        }
        value = parsed.dump();
    } catch (const std::exception&) {
        value = "(unreadable)";
    }
    return seen.emplace(stored, std::move(value)).first->second;
}

std::map<std::string, std::string> Decode(const std::map<std::string, std::string>& entries, const std::string& mission) {
    std::map<std::string, std::string> out;
    const auto& names = EntryNames(mission);
    for (const auto& [key, stored] : entries) {
        auto name = names.find(key);
        out[name == names.end() ? key : name->second] = DecodeValue(stored);
    }
    return out;
}

bool AtRest() {
    DialogController* d = HUD::Exists() ? HUD::Instance()->dialogController.Get() : nullptr;
    if (d && (d->ShowingDialog || d->Shouting || d->ShowingOptions)) return false;
    return !Pager::showing && !General::ShowingModal;
}

// The frames of a loop that plays by itself for as long as the room lasts (flames, water) are
// no state: the scene tags the loop's object "Ambient", and only whether it plays counts.
bool InAmbientLoop(const Engine::GameObject& o) {
    for (const Engine::GameObject* p = o.parent(); p; p = p->parent())
        if (p->CompareTag("Ambient")) return true;
    return false;
}

// What a restore must rebuild: the room's objects as seen and tapped, its markers, the held items,
// and the mission's panels on the HUD (finish, police, tutorial step).
void AddLasting(Engine::World& world, Snapshot& s) {
    s.lasting.push_back("scene: " + s.scene);
    s.lasting.push_back("held: " + Joined(s.held, true));
    s.lasting.push_back("slots: " + Joined(s.slots, true));
    const auto& roots = FileRoots(world, s.scene);
    for (auto* root : world.ActiveScene().GetRootGameObjects()) {
        if (!roots.count(root->name())) continue;
        const bool markers = root->name() == PrefsKeys::Spotlights;
        root->VisitDepthFirst(
            [&](Engine::GameObject& o) {
                if (!o.activeInHierarchy() || InAmbientLoop(o)) return;
                if (o.CompareTag("Ambient")) s.lasting.push_back("object: " + PathOf(o) + ": plays");
                if (markers) {
                    if (&o != root) s.lasting.push_back("marker: " + PathOf(o));
                    return;
                }
                const std::string sprite = VisibleSprite(o);
                const bool taps = o.area && Engine::PointerInput::TakesPointer(o);
                if (!sprite.empty()) s.lasting.push_back("object: " + PathOf(o) + ": " + sprite);
                if (taps) s.lasting.push_back("object: " + PathOf(o) + ": takes taps");
                if (!sprite.empty() || taps) s.inRoom.push_back(o.name());
            },
            true);
    }
    if (!HUD::Exists()) return;
    Engine::GameObject* hud = HUD::Instance()->gameObject();
    for (const char* panel : {kFinishControl, kRestartControl})
        if (Engine::GameObject* p = hud->Find(panel); p && p->activeInHierarchy() && !VisibleSprite(*p).empty())
            s.lasting.push_back("panel: " + std::string(panel));
    if (Engine::GameObject* tutorial = hud->Find(kTutorial))
        tutorial->VisitDepthFirst(
            [&](Engine::GameObject& o) {
                if (o.activeInHierarchy() && !VisibleSprite(o).empty()) s.lasting.push_back("tutorial: " + o.name());
            },
            true);
}

// The HUD's part of the state: the slots as a set, the selection and the conversation on
// screen (a restore rebuilds none of the last two).
void AddHud(Snapshot& s) {
    s.hud.push_back("slots: " + Joined(s.slots, true));
    if (!HUD::Exists()) return;
    HUD* hud = HUD::Instance();
    if (GridManager* grid = hud->gridManager.Get(); grid && grid->selectedItem) {
        s.selected = grid->selectedItem->itemName;
        s.hud.push_back("selected: " + s.selected);
    }
    DialogController* d = hud->dialogController.Get();
    if (!d) return;
    if (d->ShowingOptions && d->currentOptionDialog)
        s.hud.push_back("options: " + d->currentOptionDialog->key.value_or("") + ": " + Joined(d->ShownChoices(), false));
    else if (d->ShowingDialogOnly && d->currentDialog)
        s.hud.push_back("dialog: " + d->currentDialog->key.value_or("") + ": " + d->actor + ": " +
                        (d->dialogText ? d->dialogText->text : std::string()));
}

// Once the mission is lost and its way out is on screen only that is played: the finish and the
// restart (and a conversation on screen). The room's play after a loss decides nothing, and it
// would multiply the search by everything still reachable in the room.
bool PlayedAfterLoss(const Engine::GameObject& o) {
    return o.name() == kFinishControl || o.name() == kRestartControl;
}

// The actions of the state, found on `view`.
void AddActions(Engine::World& world, const SceneView& view, Snapshot& s) {
    std::vector<std::string> targets;  // room objects an item can be used on
    const std::vector<Engine::GameObject*> reachable = ExplorerProbe::Reachable(world);
    // A loss whose police come only once the player moves on (a kill, then a walk out of the
    // room) is played on as before: without its way out on screen it would offer nothing at all.
    const bool onlyWayOut = s.lost && std::any_of(reachable.begin(), reachable.end(), [](Engine::GameObject* o) {
                                return PlayedAfterLoss(*o);
                            });
    for (Engine::GameObject* o : reachable) {
        const bool hud = InHud(*o);
        if ((hud && !kHudControls.count(o->name())) || kLeftAlone.count(o->name())) continue;
        if (onlyWayOut && !PlayedAfterLoss(*o)) continue;
        const std::string name = ExplorerProbe::CommandName(*o, view);
        const bool control = o->GetComponent<Engine::Button>() || o->GetComponent<Engine::Toggle>();
        s.actions.push_back((control ? "press " : "tap ") + name);
        if (o->name() == kRestartControl) s.restartOffered = true;
        if (!hud && o->GetComponent<Interactable>()) targets.push_back(name);
    }
    for (const std::string& item : onlyWayOut ? std::vector<std::string>{} : s.held)
        for (const std::string& target : targets) s.actions.push_back("use " + item + " on " + target);
    for (const std::string& a : onlyWayOut ? std::vector<std::string>{} : s.held)
        for (const std::string& b : s.held)
            if (a != b) s.actions.push_back("combine " + a + " " + b);
    DialogController* d = HUD::Exists() ? HUD::Instance()->dialogController.Get() : nullptr;
    if (d && d->ShowingOptions) {
        const size_t n = d->ShownChoices().size();
        for (size_t i = 1; i <= n; ++i) s.actions.push_back("choose " + std::to_string(i));
    } else if (d && (d->ShowingDialog || d->Shouting)) {
        s.actions.push_back("next");
    }
    // Caught mid-transition (a wait ran out first), the state's way on is to wait.
    if (!ExplorerProbe::TakesInput()) s.actions.push_back(ExplorerProbe::kWait);
}

// A snapshot's fields in the order its bytes hold them, for writing and reading alike.
template <class S, class Io>
void EachField(S& s, Io& io) {
    io(s.scene), io(s.entries), io(s.decoded), io(s.hud), io(s.lasting), io(s.held), io(s.slots), io(s.selected);
    io(s.inRoom), io(s.actions), io(s.atRest), io(s.won), io(s.lost), io(s.lostKey), io(s.restartOffered);
    io(s.progress), io(s.progressTotal), io(s.extras), io(s.extrasTotal);
}

// Sizes as seven bits a byte, low first; texts as their size and bytes; lists as their size and
// items; flags as a byte; figures as their four bytes.
struct SnapshotWriter {
    std::string& out;
    void Size(size_t n) {
        for (; n >= 0x80; n >>= 7) out.push_back(static_cast<char>(0x80 | (n & 0x7f)));
        out.push_back(static_cast<char>(n));
    }
    void operator()(const std::string& text) {
        Size(text.size());
        out += text;
    }
    void operator()(const std::vector<std::string>& list) {
        Size(list.size());
        for (const auto& item : list) (*this)(item);
    }
    void operator()(const std::map<std::string, std::string>& map) {
        Size(map.size());
        for (const auto& [name, value] : map) (*this)(name), (*this)(value);
    }
    void operator()(bool flag) { out.push_back(flag ? 1 : 0); }
    void operator()(float figure) { out.append(reinterpret_cast<const char*>(&figure), sizeof figure); }
};

struct SnapshotReader {
    std::string_view in;
    [[noreturn]] static void Short() { throw std::runtime_error("a snapshot cut short"); }
    std::string_view Take(size_t n) {
        if (n > in.size()) Short();
        const std::string_view part = in.substr(0, n);
        in.remove_prefix(n);
        return part;
    }
    size_t Size() {
        size_t n = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = static_cast<unsigned char>(Take(1)[0]);
            n |= static_cast<size_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return n;
        }
        throw std::runtime_error("a snapshot with a size beyond any");
    }
    // A list's items take a byte each at least: a count beyond what is left is no list.
    size_t Count() {
        const size_t n = Size();
        if (n > in.size()) Short();
        return n;
    }
    void operator()(std::string& text) { text = Take(Size()); }
    void operator()(std::vector<std::string>& list) {
        list.resize(Count());
        for (auto& item : list) (*this)(item);
    }
    void operator()(std::map<std::string, std::string>& map) {
        for (size_t n = Count(); n > 0; --n) {
            std::string name, value;
            (*this)(name), (*this)(value);
            map.insert_or_assign(std::move(name), std::move(value));
        }
    }
    void operator()(bool& flag) { flag = Take(1)[0] != 0; }
    void operator()(float& figure) { std::memcpy(&figure, Take(sizeof figure).data(), sizeof figure); }
};

}  // namespace

std::vector<Engine::GameObject*> ExplorerProbe::Reachable(Engine::World& world) {
    const Engine::EventSystem::Batch rays(world.eventSystem());
    std::vector<Engine::GameObject*> out;
    for (Engine::Scene* scene : world.LoadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            root->VisitDepthFirst(
                [&](Engine::GameObject& o) {
                    if (!o.area || !o.activeInHierarchy() || !Engine::EventSystem::Reachable(o) ||
                        !Engine::PointerInput::TakesPointer(o))
                        return;
                    if (auto* c = o.GetComponent<Engine::Selectable>(); c && (!c->isActiveAndEnabled() || !c->IsInteractable()))
                        return;
                    // Where the runner's tap lands: a half-covered object is still tapped where it shows.
                    if (TapPoint::Of(o).point) out.push_back(&o);
                },
                true);
    return out;
}

bool ExplorerProbe::Passing() {
    if (!HUD::Exists()) return false;
    HUD* hud = HUD::Instance();
    DialogController* d = hud->dialogController.Get();
    return (d && d->Shouting) || hud->showingPickedItem || !hud->queuedItems.empty();
}

bool ExplorerProbe::TakesInput() { return !CommandInterpreter::HeldBack(); }

std::string ExplorerProbe::CommandName(Engine::GameObject& object, const SceneView& view) {
    // As the runner's commands resolve it: a bare name two objects on screen share is refused.
    auto names = [&](const std::string& name) {
        std::string ambiguous;
        return view.Resolve(name, ambiguous) == &object;
    };
    std::string name = object.name();
    if (names(name)) return name;
    for (Engine::GameObject* p = object.parent(); p; p = p->parent()) {
        name = p->name() + "/" + name;
        if (names(name)) return name;
    }
    return "/" + name;
}

bool ExplorerProbe::Restarts(const std::string& action) {
    const std::string command = action.substr(0, action.find('\n'));
    const std::string press = "press ";
    if (command.rfind(press, 0) != 0) return false;
    const std::string name = command.substr(press.size());
    return name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1) == kRestartControl;
}

ExplorerProbe::Snapshot ExplorerProbe::Capture(CommandInterpreter& interpreter, const std::string& mission) {
    Engine::World& world = interpreter.world();
    // The view and the reachable objects are found over one still world: its rays are listed once.
    const Engine::EventSystem::Batch rays(world.eventSystem());
    Snapshot s;
    s.scene = world.ActiveScene().name();
    const std::map<std::string, std::string> entries = Zeph::Prefs::Entries();
    s.entries = Zeph::Prefs::Export(entries);
    s.decoded = Decode(entries, mission);
    s.held = ItemsManager::GetItems();
    s.slots = SlotIds();
    s.atRest = AtRest();
    s.won = Tools::GetPrefBool(mission, PrefsKeys::Success, false);
    s.lost = Tools::GetPrefBool(mission, PrefsKeys::Lost, false);
    s.lostKey = Tools::GetPrefString(mission, PrefsKeys::LostKey, "");
    s.progress = Tools::GetProgressCount(mission);
    s.progressTotal = Tools::GetTotalMissionPrefs(mission);
    s.extras = Tools::GetProgressExtraCount(mission);
    s.extrasTotal = Tools::GetTotalMissionExrasPrefs(mission);
    AddHud(s);
    AddLasting(world, s);
    SceneView view = SceneView::Of(world);
    AddActions(world, view, s);
    interpreter.KeepView(std::move(view));  // the next command names an object on it
    return s;
}

std::string ExplorerProbe::Snapshot::Key() const {
    std::string key = scene + "\n";
    for (auto& [name, value] : decoded) key += name + "=" + value + "\n";
    for (auto& line : hud) key += line + "\n";
    // What can be done, not the order it is offered in (which follows the order items were held in).
    std::vector<std::string> offered = actions;
    std::sort(offered.begin(), offered.end());
    for (auto& action : offered) key += action + "\n";
    return key;
}

std::string ExplorerProbe::Snapshot::Bytes() const {
    std::string out;
    SnapshotWriter write{out};
    EachField(*this, write);
    return out;
}

ExplorerProbe::Snapshot ExplorerProbe::Snapshot::FromBytes(std::string_view bytes) {
    Snapshot s;
    SnapshotReader read{bytes};
    EachField(s, read);
    if (!read.in.empty()) throw std::runtime_error("a snapshot with bytes after its last field");
    return s;
}

}  // namespace App
