#pragma once

#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// One junction of the canals between the first sewer and the club's sewer, shown once per node:
// three tunnels, each lit when the node it leads to carries a light placed from the city above.
// The map is data ("Data/RocketryMaze").
class RocketrySewerRoadsManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    // A node of the map: a junction with its left, middle and right links, or a room (a scene,
    // no links). Link 0 is the first sewer; a number the map does not hold names no node.
    struct Node {
        std::vector<int> links;
        std::string scene;
        bool IsJunction() const { return scene.empty() && links.size() == 3; }
    };
    static constexpr const char* kMapPath = "Data/RocketryMaze";
    static constexpr int kEntry = 30;  // below the street's manhole
    static const std::vector<Node>& Map();
    static bool IsJunction(int node);
    // Where tunnel 0..2 of `node` leads with `lights` placed: the next node, or -1 when the tunnel
    // is dark or leads nowhere (the boat drifts back to the first sewer).
    static int Follow(int node, int tunnel, const std::vector<int>& lights);

    int currentIndexNode = kEntry;
    std::vector<int> lights;
    Engine::Ref<Engine::GameObject> light1;
    Engine::Ref<Engine::GameObject> light2;
    Engine::Ref<Engine::GameObject> light3;
    bool moving = false;  // a tunnel was taken; the scene is on its way

    void StartAmbience() override { StartSewerLoop(); }
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickLeft() { LoadNexNode(0); }
    void ClickMiddle() { LoadNexNode(1); }
    void ClickRight() { LoadNexNode(2); }
    void LoadNexNode(int tunnel);
};
