#pragma once

#include <string>
#include <vector>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"

// The tunnel maze: one scene shows every junction. The graph is data (Assets/Data/MineMaze.json):
// each node a junction with two or three paths or a place; every wrong turn leads back to the
// entrance. The cart's node is the mission's "CurrentNode".
class MineRoadManager : public MineBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* kMazePath = "Data/MineMaze";
    static constexpr int kEntrance = 0;
    static constexpr int kFirstJunction = 1;

    struct Node {
        std::string env;          // "Roads2" or "Roads3"; empty for a place
        std::vector<int> links;   // left, (middle,) right; empty for a place
        std::string scene;        // a place's scene; empty for a junction
        int style = 0;            // 1 to 8 for a junction, 0 for a place

        Node() = default;
        explicit Node(std::string placeScene) : scene(std::move(placeScene)) {}
        Node(std::string junctionEnv, std::vector<int> paths, int junctionStyle)
            : env(std::move(junctionEnv)), links(std::move(paths)), style(junctionStyle) {}
        bool IsPlace() const { return !scene.empty(); }
        std::string Print() const;
    };

    // The graph, read once per run and checked whole: a link that names no node, a junction
    // without its paths or a place without its scene fails the file, naming the place.
    static const std::vector<Node>& mineMap();
    static std::vector<Node> ReadMaze(const std::string& file);
    // Reads the graph when the maze is first entered in a run, not at program start: a run that
    // never enters the mine (a test World without the file) counts no miss for it.
    static void SetupMap();

    int currentIndexNode = 0;
    Node currentNode;

    void StartUp() override;
    void RestoreSceneState() override;

    void ClickLeft();
    void Click2Right();
    void ClickMiddle();
    void Click3Right();
    void ClickCart();
    void LoadNexNode(int n);

private:
    // The path with index `path` of the junction on screen; a path it lacks does nothing.
    void TakePath(size_t path);
    // Node 1 without the Map turns the player back to the entrance.
    bool TurnedBackWithoutMap();
};
