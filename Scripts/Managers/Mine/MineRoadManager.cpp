/*
 * Runs the tunnel maze as a walk over a graph of nodes read from a data file, redrawing one scene
 * for each junction. The file is checked whole on reading, so later code can index the graph with
 * a link it took from it. On entry, RestoreSceneState reads the stored node number and hides the
 * roads and styles that do not belong to that node. A click gives a path index, TakePath turns it
 * into a node number, and LoadNexNode loads the next scene and stores the number on arrival. That
 * stored number carries the cart from one junction to the next.
 */
#include "Scripts/Managers/Mine/MineRoadManager.h"

#include <nlohmann/json.hpp>

#include "Engine/AssetError.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/JsonFile.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Utils/DataFile.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineRoadManager);

namespace {

using Json = nlohmann::json;
using P = PrefsKeysMine;
// ReadNode checks styles against this and RestoreSceneState loops up to it; the text of the style
// error spells the number out separately.
constexpr int kStyles = 8;

// The "scene" key alone decides between place and junction. `count` is the size of the whole node
// list, not of the part read so far, so a link may point forward to a node that is still to be
// read.
MineRoadManager::Node ReadNode(const Json& node, size_t count, const std::string& file, const std::string& at) {
    if (!node.is_object()) throw Engine::AssetError(file, at, "expected a node object");
    if (node.contains("scene")) {
        // An empty scene is refused because IsPlace tells a place by its non-empty scene. The size
        // test refuses a place that also carries other keys.
        if (!node["scene"].is_string() || node["scene"].get<std::string>().empty() || node.size() != 1)
            throw Engine::AssetError(file, at, "expected {\"scene\": text} for a place");
        return MineRoadManager::Node(node["scene"].get<std::string>());
    }
    // The types are tested before the values are read, so a bad file fails with its own path and
    // not with a JSON type error. Three known keys and a size of 3 leave no room for a misspelled
    // extra one.
    if (!node.contains("env") || !node["env"].is_string() || !node.contains("links") || !node["links"].is_array() ||
        !node.contains("style") || !node["style"].is_number_integer() || node.size() != 3)
        throw Engine::AssetError(file, at, "expected {\"env\", \"style\", \"links\"} for a junction");
    const std::string env = node["env"].get<std::string>();
    // The road set fixes the number of links; 0 marks an unknown set and is refused next.
    const size_t paths = env == "Roads2" ? 2 : env == "Roads3" ? 3 : 0;
    if (paths == 0) throw Engine::AssetError(file, at + "/env", "expected \"Roads2\" or \"Roads3\"");
    if (node["links"].size() != paths)
        throw Engine::AssetError(file, at + "/links", "expected " + std::to_string(paths) + " links");
    const int style = node["style"].get<int>();
    if (style < 1 || style > kStyles) throw Engine::AssetError(file, at + "/style", "expected a style of 1 to 8");
    std::vector<int> links;
    for (size_t i = 0; i < paths; ++i) {
        const Json& link = node["links"][i];
        // Compared as long long before it is narrowed: 4294967297 cut to an int would become 1 and
        // pass as a real node. With 10 nodes, links 0 to 9 are accepted.
        if (!link.is_number_integer() || link.get<long long>() < 0 || link.get<long long>() >= static_cast<long long>(count))
            throw Engine::AssetError(file, at + "/links/" + std::to_string(i), "a link names no node");
        links.push_back(link.get<int>());
    }
    return MineRoadManager::Node(env, std::move(links), style);
}

}  // namespace

// Text for the log. A Roads2 junction with links 0 and 5 gives its env, then "l:0" and "l:5" on
// their own lines, and an empty scene.
std::string MineRoadManager::Node::Print() const {
    std::string text = "Env: " + env + "\nlinks--\n";
    for (int link : links) text += "l:" + std::to_string(link) + "\n";
    return text + "--\nscene: " + scene;
}

std::vector<MineRoadManager::Node> MineRoadManager::ReadMaze(const std::string& file) {
    const Json doc = Engine::JsonFile::Read(file);
    if (!doc.is_object() || !doc.contains("nodes") || !doc["nodes"].is_array() || doc.size() != 1)
        throw Engine::AssetError(file, "", "expected {\"nodes\": [nodes]}");
    const Json& nodes = doc["nodes"];
    // At least two nodes are needed here, since the checks after the loop index nodes 0 and 1
    // directly.
    if (nodes.size() <= static_cast<size_t>(kFirstJunction))
        throw Engine::AssetError(file, "/nodes", "expected the entrance and the first junction");
    std::vector<Node> maze;
    for (size_t i = 0; i < nodes.size(); ++i)
        maze.push_back(ReadNode(nodes[i], nodes.size(), file, "/nodes/" + std::to_string(i)));
    // Nodes 0 and 1 have fixed roles: a bad stored number sends the cart to the scene of node 0,
    // and TurnedBackWithoutMap looks for node 1 while a junction is on screen.
    if (!maze[kEntrance].IsPlace()) throw Engine::AssetError(file, "/nodes/0", "node 0 must be a place");
    if (maze[kFirstJunction].IsPlace()) throw Engine::AssetError(file, "/nodes/1", "node 1 must be a junction");
    return maze;
}

const std::vector<MineRoadManager::Node>& MineRoadManager::mineMap() {
    return ReadDataOnce<std::vector<Node>>("maze", kMazePath, ReadMaze);
}

void MineRoadManager::SetupMap() { (void)mineMap(); }

void MineRoadManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<MineBaseManager>();
    t.Operation("ClickLeft", &MineRoadManager::ClickLeft);
    t.Operation("Click2Right", &MineRoadManager::Click2Right);
    t.Operation("ClickMiddle", &MineRoadManager::ClickMiddle);
    t.Operation("Click3Right", &MineRoadManager::Click3Right);
    t.Operation("ClickCart", &MineRoadManager::ClickCart);
    t.Operation("LoadNexNode", &MineRoadManager::LoadNexNode);
}

void MineRoadManager::StartUp() {
    MineBaseManager::StartUp();
    SetupMap();
    RestoreSceneState();
}

void MineRoadManager::RestoreSceneState() {
    const std::vector<Node>& maze = mineMap();
    // A missing number reads as 0, the entrance. That is a place, so it takes the way back below
    // like a bad number.
    currentIndexNode = Tools::GetPrefInt(P::CurrentNode, 0);
    // The range is tested before the index, so a stored -1 or a number past the end does not reach
    // into the vector.
    const bool junction = currentIndexNode >= 0 && static_cast<size_t>(currentIndexNode) < maze.size() &&
                          !maze[currentIndexNode].IsPlace();
    if (!junction) {
        // A node that is no junction (a save written between a move and its load, or a stale
        // number) has no paths to show: the cart goes back to the entrance.
        Engine::Debug::LogWarning("MineRoad: node " + std::to_string(currentIndexNode) + " is no junction");
        // An empty node has no links, so a click on a path does nothing while the entrance loads.
        currentNode = Node();
        Tools::SetPrefInt(P::CurrentNode, kEntrance);
        if (!maze.empty()) Tools::LoadScene(maze[kEntrance].scene, SoundFx::MineCart);
        return;
    }
    currentNode = maze[currentIndexNode];
    // This switches things off and nothing on, so the scene must come with all the styles and both
    // road sets active. For style 3, Style3 stays and the other seven go.
    for (int style = 1; style <= kStyles; ++style)
        if (style != currentNode.style) Tools::SetObjectInactive("Style" + std::to_string(style));
    // ReadNode lets through two road sets, so a junction that is not Roads2 is Roads3.
    const bool two = currentNode.env == "Roads2";
    Tools::SetObjectInactive(two ? "Roads3" : "Roads2");
    Tools::SetObjectInactive(two ? "Roads3Paths" : "Roads2Paths");
}

// True means the click is used up and a load has begun; the caller must return at once or it would
// start a second one. The message flag and the node reset are written on arrival, like the node in
// LoadNexNode.
bool MineRoadManager::TurnedBackWithoutMap() {
    if (currentIndexNode != kFirstJunction || Held(Mine::Map)) return false;
    LoadSceneArriving(Scenes::MineEntrance, SoundFx::FootstepGravel, [] {
        SetFlag(P::ShowNeedMapMessage, true);
        Tools::SetPrefInt(P::CurrentNode, kEntrance);
    });
    return true;
}

void MineRoadManager::ClickLeft() {
    if (TurnedBackWithoutMap()) return;
    TakePath(0);
}

// For junctions with two paths, where the right one is index 1. With three paths index 1 is the
// middle, and the right one is index 2.
void MineRoadManager::Click2Right() {
    if (TurnedBackWithoutMap()) return;
    TakePath(1);
}

void MineRoadManager::ClickMiddle() { TakePath(1); }

void MineRoadManager::Click3Right() { TakePath(2); }

// With links {0, 5}, Click2Right asks for path 1, which is node 5. If node 5 is a junction, the
// maze scene loads again and CurrentNode becomes 5.
void MineRoadManager::TakePath(size_t path) {
    if (path >= currentNode.links.size()) return;
    LoadNexNode(currentNode.links[path]);
}

void MineRoadManager::LoadNexNode(int n) {
    const std::vector<Node>& maze = mineMap();
    // Links were checked on reading, but this method is also registered as an operation and takes
    // a number from outside.
    if (n < 0 || static_cast<size_t>(n) >= maze.size()) return;
    const Node& next = maze[n];
    Engine::Debug::Log("LoadNexNode: " + std::to_string(n) + "\n" + next.Print());
    // The cart's node is written as it gets there, so a quit on the way resumes at this junction.
    LoadSceneArriving(next.IsPlace() ? next.scene : std::string(Scenes::MineRoad), SoundFx::MineCart,
                      [n] { Tools::SetPrefInt(P::CurrentNode, n); });
}

void MineRoadManager::ClickCart() { Shout("hit.cart"); }
