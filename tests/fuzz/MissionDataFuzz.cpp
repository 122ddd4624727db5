// The mission data tables (Assets/Data): any text as one of the two mazes, the combination lists,
// the recipes or the report rules is read, or refused with one logged error naming its file, and
// the game goes on without it; any other exception or a crash is a fault.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Engine/EngineLog.h"
#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "FuzzWorld.h"
#include "Scripts/Managers/Mine/MineRoadManager.h"
#include "Scripts/Managers/Rocketry/RocketrySewerRoadsManager.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Utils/ReportUtils.h"

namespace {

struct Table {
    const char* path;
    std::function<void()> read;  // what the game does that reads the table
};

GridManager* Grid() {
    static GridManager* grid = Engine::GameObject::Create("Grid")->AddComponent<GridManager>();
    return grid;
}

const std::vector<Table>& Tables() {
    static const std::vector<Table> tables{
        {MineRoadManager::kMazePath, [] { MineRoadManager::mineMap(); }},
        {RocketrySewerRoadsManager::kMapPath, [] { RocketrySewerRoadsManager::Map(); }},
        {Combinations::kResourcePath, [] { Combinations::LoadCombinations(); }},
        {GridManager::kRecipesPath, [] { Grid()->DoMineItemsCombinations("Fuzz_Fuzz"); }},
        {ReportUtils::kReportPath, [] { ReportUtils::GetKeys("Mine"); }},
    };
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Engine::World& world = Fuzz::TheWorld(true);
    static std::vector<std::string> errors;
    static const bool subscribed = [&world] {
        world.log().messageReceived().Subscribe([](const std::string& text, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) errors.push_back(text);
        });
        return true;
    }();
    (void)subscribed;

    // The first byte picks the table, the rest is its file.
    const Table& table = Tables()[data[0] % Tables().size()];
    const std::string file = world.AssetPath(table.path) + ".json";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    world.assetCache().clear();
    errors.clear();
    table.read();
    if (!errors.empty() && errors.front().find(std::string(table.path) + ".json") == std::string::npos)
        Fuzz::Fail("a refused table's error names no file");
    return 0;
}
