#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "App/CommandInterpreter.h"
#include "App/Runner.h"
#include "App/SceneView.h"
#include "Engine/Application.h"
#include "Engine/Button.h"
#include "Engine/GameObject.h"
#include "Engine/PointerInput.h"
#include "Engine/Object.h"
#include "Engine/Resources.h"
#include "Engine/Selectable.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Text.h"
#include "Engine/Toggle.h"
#include "Engine/World.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "tests/App/GameRunnerFixture.h"

namespace {

using Engine::GameObject;

// A name that is one word already ("Barrel", "Door"): the view may show it as it stands.
bool Word(const std::string& name) {
    if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin() + 1, name.end(), [](unsigned char c) { return std::islower(c); });
}

// What the view lists otherwise: the held items for the briefcase's slots, the dialog's lines for
// the conversation's widgets.
bool ListedOtherwise(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->GetComponent<GridItem>() || p->GetComponent<DialogController>()) return true;
    return false;
}

// Controls whose label is set when they show (a button's text): the label names them.
bool HasLabel(GameObject& o) {
    if (!o.GetComponent<Engine::Button>() && !o.GetComponent<Engine::Toggle>()) return false;
    if (o.GetComponent<Engine::Text>()) return true;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (o.GetChild(i)->GetComponent<Engine::Text>()) return true;
    return false;
}

// What a pointer could reach, whether it shows now or not.
bool Reachable(GameObject& o) { return o.GetComponent<Engine::Selectable>() || Engine::PointerInput::TakesPointer(o); }

// Every object of the loaded scenes, shown or not.
std::vector<GameObject*> Everything(Engine::World& world) {
    std::vector<GameObject*> out;
    for (Engine::Scene* scene : world.LoadedScenes())
        for (auto* root : scene->GetRootGameObjects()) root->VisitDepthFirst([&](GameObject& o) { out.push_back(&o); }, false);
    return out;
}

std::string PathOf(const GameObject& o) {
    std::string path = o.name();
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Every room of every mission on a new save, as the briefing's Play enters a mission; then every
// window template opened over the last room.
class DisplayTextsTest : public AppTest::GameRunnerFixture {
protected:
    struct Room {
        std::string mission, scene;
    };
    static std::vector<Room> Rooms() {
        std::vector<Room> rooms;
        for (const char* mission : Missions::All)
            for (const char* scene : Scenes::RoomsOf(mission)) rooms.push_back({mission, scene});
        return rooms;
    }
    App::RunnerOptions RoomOptions(const Room& room) {
        FreshSave();
        App::RunnerOptions o = Options();
        o.strict = false;
        o.mission = room.mission;
        o.firstScene = room.scene;
        return o;
    }
    // Each room started in its own runner; `check` sees it settled.
    template <typename Check>
    void EveryRoom(Check check) {
        for (const Room& room : Rooms()) {
            SCOPED_TRACE(room.scene);
            if (!std::filesystem::exists(std::filesystem::path(PALEHARBOR_ASSETS_DIR) / "Scenes" / (room.scene + ".json")))
                continue;  // listed for a room the game does not have yet
            App::Runner runner(RoomOptions(room));
            std::ostringstream out;
            if (!runner.Start(out)) {
                ADD_FAILURE() << room.scene << " did not start: " << out.str();
                continue;
            }
            check(room, runner);
        }
    }
    static std::vector<std::string> Templates() {
        std::vector<std::string> out;
        const std::filesystem::path root = std::filesystem::path(PALEHARBOR_ASSETS_DIR) / "Prefabs";
        for (const auto& file : std::filesystem::recursive_directory_iterator(root))
            if (file.path().extension() == ".json")
                out.push_back("Prefabs/" + std::filesystem::relative(file.path(), root).replace_extension().generic_string());
        return out;
    }
};

TEST_F(DisplayTextsTest, EveryControlAndTapOfEveryRoomAndTemplateHasADisplayTextInAPlayersWords) {
    std::map<std::string, std::set<std::string>> bare;  // name shown as it stands -> where
    auto look = [&](Engine::World& world, const std::string& scene, const std::string& where) {
        for (GameObject* o : Everything(world)) {
            if (!Reachable(*o) || HasLabel(*o) || Word(o->name()) || ListedOtherwise(*o)) continue;
            const std::string text = App::SceneView::ControlText(*o, scene);
            if (text.empty() || text == o->name()) bare[PathOf(*o)].insert(where);
        }
    };
    bool templates = false;
    EveryRoom([&](const Room& room, App::Runner& runner) {
        // The room line names the room, not its mission.
        const App::SceneView view = App::SceneView::Of(runner.world());
        if (view.title.empty() || view.title == App::SceneView::DisplayText(room.mission + "MissionTitle"))
            bare["room " + room.scene].insert(view.title);
        look(runner.world(), room.scene, room.scene);
        if (std::exchange(templates, true)) return;
        // The windows, each opened over the first room.
        for (const std::string& path : Templates()) {
            auto file = Engine::Resources::Load(path);
            GameObject* window = file ? Engine::Instantiate(file) : nullptr;
            look(runner.world(), room.scene, path);
            if (window) Engine::Destroy(window);
            runner.world().Frame(0.0f);
        }
    });
    std::string all;
    for (const auto& [path, where] : bare) all += path + " (" + *where.begin() + (where.size() > 1 ? ", ..." : "") + ")\n";
    EXPECT_TRUE(bare.empty()) << bare.size() << " shown by their object names:\n" << all;
}

TEST_F(DisplayTextsTest, NoTwoThingsOfOneViewShareADisplayText) {
    std::string all;
    auto check = [&](const std::string& where, const App::SceneView& view) {
        std::map<std::string, std::vector<const App::SceneView::Entry*>> byText;
        for (const auto& e : view.entries) {
            if (e.kind == App::SceneView::Kind::Text || e.conversation || e.display.empty()) continue;
            std::string key = e.display;
            for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            byText[key].push_back(&e);
        }
        for (const auto& [text, entries] : byText) {
            if (entries.size() < 2) continue;
            all += where + ": \"" + entries.front()->display + "\" for";
            for (const auto* e : entries) all += " " + e->path;
            all += "\n";
        }
    };
    EveryRoom([&](const Room& room, App::Runner& runner) {
        check(room.scene, App::SceneView::Of(runner.world()));
        // The briefcase open over the room.
        runner.interpreter().Execute("inventory");
        check(room.scene + " with the briefcase open", App::SceneView::Of(runner.world()));
    });
    EXPECT_TRUE(all.empty()) << all;
}

// Whether `text` says any word of the object's name ("Body" for "DeadBody"): then it names the object.
bool SaysAWordOf(const std::string& name, std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string word;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || (std::isupper(static_cast<unsigned char>(name[i])) && !word.empty())) {
            if (word.size() > 1 && text.find(word) != std::string::npos) return true;
            word.clear();
        }
        if (i < name.size()) word += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    return false;
}

// An object shown through the text table by its name, where that name is a key that only other
// missions' objects ask for and the text says nothing of the name, reads another mission's word
// ("Sky" is the rocket's "Space").
TEST_F(DisplayTextsTest, NoObjectReadsATextKeyedForAnotherMissionsObject) {
    std::map<std::string, std::set<std::string>> keysOf;  // mission -> keys its objects ask for
    struct ByName {
        std::string mission, where, name, text;
    };
    std::vector<ByName> byName;
    EveryRoom([&](const Room& room, App::Runner& runner) {
        for (GameObject* o : Everything(runner.world())) {
            const auto* i = o->GetComponent<Interactable>();
            if (i && !i->key.empty()) keysOf[room.mission].insert(i->key);
            if (!Reachable(*o) && !o->GetComponent<Engine::SpriteRenderer>()) continue;
            const std::string text = App::SceneView::ControlText(*o, room.scene);
            const bool keyed = i && !i->key.empty() && !App::SceneView::DisplayText(i->key).empty();
            if (!keyed && !text.empty() && text == App::SceneView::DisplayText(o->name()))
                byName.push_back({room.mission, room.scene + ": " + PathOf(*o), o->name(), text});
        }
    });
    std::string all;
    for (const ByName& b : byName) {
        if (keysOf[b.mission].count(b.name) || SaysAWordOf(b.name, b.text)) continue;
        for (const auto& [mission, keys] : keysOf)
            if (mission != b.mission && keys.count(b.name)) {
                all += b.where + " reads \"" + b.text + "\", keyed for " + mission + "\n";
                break;
            }
    }
    EXPECT_TRUE(all.empty()) << all;
}

// While the player does nothing, a room's view stays as it is: the loops that play by themselves
// (a fire's frames, sprinklers, shimmering lights) are listed once, not frame by frame.
TEST_F(DisplayTextsTest, EveryRoomsViewStaysTheSameWhileOnlyItsLoopsPlay) {
    std::string all;
    EveryRoom([&](const Room& room, App::Runner& runner) {
        App::CommandInterpreter& game = runner.interpreter();
        if (App::SceneView::Of(runner.world()).window == "Pager") game.Execute("tap Pager/Panel");  // the mission's first hint
        const std::vector<std::string> first = App::SceneView::Describe(runner.world());
        for (int step = 1; step <= 12; ++step) {
            ASSERT_TRUE(game.Execute("step 0.25").ok);
            const std::vector<std::string> now = App::SceneView::Describe(runner.world());
            if (now == first) continue;
            all += room.scene + " after " + std::to_string(step * 0.25) + " s:";
            for (const auto& line : now)
                if (std::find(first.begin(), first.end(), line) == first.end()) all += " +\"" + line + "\"";
            for (const auto& line : first)
                if (std::find(now.begin(), now.end(), line) == now.end()) all += " -\"" + line + "\"";
            all += "\n";
            break;
        }
    });
    EXPECT_TRUE(all.empty()) << all;
}

// The cabin's fire, six frames fading into one another, is one fire whichever of them shows.
TEST_F(DisplayTextsTest, TheCabinsFireIsListedOnceAsAFireWhicheverFrameShows) {
    App::RunnerOptions options = Options();
    options.mission = "Swamp";
    App::Runner runner(options);
    std::ostringstream out;
    ASSERT_TRUE(runner.Start(out)) << out.str();
    ASSERT_TRUE(runner.interpreter().Execute("tap Panel").ok);
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE("after " + std::to_string(frame * 0.1) + " s");
        const std::vector<std::string> lines = App::SceneView::Of(runner.world()).RoomLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "see: Fire"), 1);
        for (const auto& line : lines) EXPECT_FALSE(line.rfind("see: Fire", 0) == 0 && line != "see: Fire") << line;
        ASSERT_TRUE(runner.interpreter().Execute("step 0.1").ok);
    }
}

}  // namespace
