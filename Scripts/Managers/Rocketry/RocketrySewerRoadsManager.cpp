/*
 * Steers the boat through a maze of junctions in which only lit tunnels lead on. One scene serves
 * for the junctions: RestoreSceneState reads CurrentNode and the lit nodes and shows a light at
 * the tunnels Follow accepts. LoadNexNode puts a tapped tunnel to the same Follow, then reloads
 * the scene at the next node, leaves for a room, or drops the boat back in the first sewer. The
 * map is data that ReadMap checks and turns into nodes.
 */
#include "Scripts/Managers/Rocketry/RocketrySewerRoadsManager.h"

#include <algorithm>

#include "Engine/AssetError.h"
#include "Engine/GameObject.h"
#include "Engine/JsonFile.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/DataFile.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketrySewerRoadsManager);

namespace {

using Node = RocketrySewerRoadsManager::Node;

// Checked whole before use: a fault leaves the map empty and every tunnel dark.
std::vector<Node> ReadMap(const std::string& file) {
    const nlohmann::json doc = Engine::JsonFile::Read(file);
    if (!doc.is_object() || !doc.contains("nodes") || !doc["nodes"].is_array())
        throw Engine::AssetError(file, "", "expected {\"nodes\": [...]}");
    std::vector<Node> map;
    const auto& nodes = doc["nodes"];
    // A node's place in the list is its number, and links refer to it, so reordering the nodes
    // would change the maze.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const std::string at = "/nodes/" + std::to_string(i);
        const auto& n = nodes[i];
        if (!n.is_object()) throw Engine::AssetError(file, at, "expected a node");
        Node node;
        if (n.contains("scene")) {
            if (!n["scene"].is_string() || n.contains("links"))
                throw Engine::AssetError(file, at, "a room node has a scene name and no links");
            node.scene = n["scene"].get<std::string>();
        } else {
            if (!n.contains("links") || !n["links"].is_array() || n["links"].size() != 3)
                throw Engine::AssetError(file, at, "a junction has three links");
            for (const auto& l : n["links"]) {
                // Only type and sign are checked here; a number past the end of the map passes and
                // is turned away by Follow.
                if (!l.is_number_integer() || l.get<int>() < 0)
                    throw Engine::AssetError(file, at + "/links", "a link is a node number");
                node.links.push_back(l.get<int>());
            }
        }
        map.push_back(std::move(node));
    }
    return map;
}

constexpr const char* kLightSpots[] = {"Light1Spot", "Light2Spot", "Light3Spot"};

}  // namespace

void RocketrySewerRoadsManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Field("light1", &RocketrySewerRoadsManager::light1);
    t.Field("light2", &RocketrySewerRoadsManager::light2);
    t.Field("light3", &RocketrySewerRoadsManager::light3);
    t.Operation("ClickLeft", &RocketrySewerRoadsManager::ClickLeft);
    t.Operation("ClickMiddle", &RocketrySewerRoadsManager::ClickMiddle);
    t.Operation("ClickRight", &RocketrySewerRoadsManager::ClickRight);
}

const std::vector<Node>& RocketrySewerRoadsManager::Map() {
    return ReadDataOnce<std::vector<Node>>("maze", kMapPath, ReadMap);
}

bool RocketrySewerRoadsManager::IsJunction(int node) {
    const auto& map = Map();
    return node >= 0 && node < static_cast<int>(map.size()) && map[node].IsJunction();
}

int RocketrySewerRoadsManager::Follow(int node, int tunnel, const std::vector<int>& lit) {
    if (!IsJunction(node) || tunnel < 0 || tunnel > 2) return -1;
    const int next = Map()[node].links[tunnel];
    // Link 0 leads nowhere, so node 0 can't be reached through a tunnel.
    if (next <= 0 || next >= static_cast<int>(Map().size())) return -1;
    // lit holds numbers of nodes, not of tunnels. With links 4, 0, 7 and only 7 lit, tunnel 0
    // gives -1 because 4 is dark, tunnel 1 gives -1 because of the 0, and tunnel 2 gives 7. A room
    // at the end has to be lit too.
    if (std::find(lit.begin(), lit.end(), next) == lit.end()) return -1;
    return next;
}

void RocketrySewerRoadsManager::RestoreSceneState() {
    currentIndexNode = Tools::GetPrefInt(Keys::CurrentNode, 0);
    // A stale or imported node that is no junction puts the boat back at the maze's entry.
    if (!IsJunction(currentIndexNode)) {
        currentIndexNode = kEntry;
        Tools::SetPrefInt(Keys::CurrentNode, kEntry);
    }
    lights = Tools::GetPrefIntArrayUpTo(Keys::LightsInPosition, Keys::MaxLights);
    Engine::GameObject* shown[] = {light1.Get(), light2.Get(), light3.Get()};
    // All lights are put out first, so a tunnel that Follow refuses stays dark, also when there is
    // no map.
    for (int i = 0; i < 3; ++i) {
        if (shown[i]) shown[i]->SetActive(false);
        Tools::SetObjectInactive(kLightSpots[i]);
    }
    if (!IsJunction(currentIndexNode)) return;  // no map at all
    for (int i = 0; i < 3; ++i) {
        if (Follow(currentIndexNode, i, lights) < 0) continue;
        if (shown[i]) shown[i]->SetActive(true);
        Tools::SetObjectActive(kLightSpots[i], PrefsKeys::Spotlights);
    }
}

void RocketrySewerRoadsManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string target = item2->gameObject()->name();
    if (item1->itemName == R::ChemicalLights && (target == "Left" || target == "Middle" || target == "Right"))
        return Shout("dont.know.the.way");
    Shout("does.not.work");
}

void RocketrySewerRoadsManager::LoadNexNode(int tunnel) {
    // moving is set before a load starts, so a second tap during the change can't choose another
    // tunnel.
    if (moving || !IsJunction(currentIndexNode)) return;
    moving = true;
    const int next = Follow(currentIndexNode, tunnel, lights);
    // Where the boat comes out is written as it comes out, with what that place changes.
    if (next < 0) {
        // An unlit tunnel and a dead end cost the same: the trip starts over from the entry, and
        // ShoutSewer has the first sewer make its remark.
        StopTrack(MusicFx::LoopSewer);
        return LoadSceneArriving(Scenes::RocketrySewer, SoundFx::WaterDrip, [] {
            Tools::SetPrefInt(Keys::CurrentNode, kEntry);
            SetFlag(Keys::ShoutSewer, true);
        });
    }
    const Node& node = Map()[next];
    // The same scene is loaded again for the next junction, and the sewer loop isn't stopped,
    // unlike on the ways out.
    if (node.IsJunction())
        return LoadSceneArriving(Scenes::RocketrySewerRoads, SoundFx::WaterDrip,
                                 [next] { Tools::SetPrefInt(Keys::CurrentNode, next); });
    StopTrack(MusicFx::LoopSewer);
    const bool club = node.scene == Scenes::RocketrySewerClub;
    LoadSceneArriving(node.scene, SoundFx::WaterDrip, [next, club] {
        Tools::SetPrefInt(Keys::CurrentNode, next);
        if (!club) return;
        // From now on ToClub in the first sewer goes straight to the club and skips the maze. The
        // lights are therefore handed back, unless already held, and their positions emptied.
        SetProgressFlag(Keys::ClubSewerDiscovered, 1.0f);
        SetFlag(Keys::BoatInClub, true);
        if (!Held(R::ChemicalLights)) HUD::Instance()->AddItem(R::ChemicalLights, true, true, false);
        Tools::SetPrefIntArray(Keys::LightsInPosition, {});
    });
}
