#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "App/Explorer.h"
#include "tests/Engine/WorldFixture.h"

namespace {

using App::Explorer;
using json = nlohmann::json;

// Repaired faults put back in a copy of the game's assets: the explorer, started in the room of
// each, must report the restore difference it makes.
class ExplorerPlantedTest : public ::testing::Test {
protected:
    void SetUp() override {
        assetsRoot_ = EngineTest::MakeTempDir("paleharbor-planted-assets-");
        ASSERT_FALSE(assetsRoot_.empty());
        std::filesystem::copy(PALEHARBOR_ASSETS_DIR, assetsRoot_, std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(assetsRoot_, ec);
    }

    std::string ScenePath(const std::string& scene) const { return assetsRoot_ + "/Scenes/" + scene + ".json"; }

    json ReadScene(const std::string& scene) const {
        std::ifstream in(ScenePath(scene));
        return json::parse(in);
    }
    void WriteScene(const std::string& scene, const json& j) const {
        std::ofstream out(ScenePath(scene), std::ios::trunc);
        out << j.dump(1);
    }

    Explorer::Report Explore(const std::string& mission, const std::string& scene, int depth) const {
        Explorer::Options o;
        o.mission = mission;
        o.firstScene = scene;
        o.assetsRoot = assetsRoot_;
        o.depth = depth;
        o.jobs = 2;
        o.seconds = 200;
        return Explorer::Run(o);
    }

    static bool Reports(const Explorer::Report& r, const std::string& part) {
        for (const auto& f : r.faults)
            if (f.kind == "restore difference" && f.detail.find(part) != std::string::npos) return true;
        return false;
    }

    std::string assetsRoot_;
};

// The bathroom's bottle as a room object of its own, on from the start, as it was before it
// became only the source of its pick-up flight.
TEST_F(ExplorerPlantedTest, TheBathroomsBottleLeftOnInTheRoomIsARestoreDifference) {
    json scene = ReadScene("NationalParkBathroom");
    json& objects = scene.at("objects");
    json bottle;
    size_t items = objects.size();
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].value("name", "") != "Items") continue;
        items = i;
        json& children = objects[i].at("children");
        for (size_t c = 0; c < children.size(); ++c)
            if (children[c].value("name", "") == "Bottle") {
                bottle = children[c];
                children.erase(c);
                break;
            }
    }
    ASSERT_LT(items, objects.size());
    ASSERT_TRUE(bottle.is_object()) << "no Items/Bottle in the bathroom";
    bottle.erase("active");
    objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(items), bottle);
    WriteScene("NationalParkBathroom", scene);

    const Explorer::Report report = Explore("NationalPark", "NationalParkBathroom", 3);
    EXPECT_TRUE(Reports(report, "Bottle")) << report.Text();
}

// The beach's manager swapped for one whose pliers pull the pikes and leave their marker on.
TEST_F(ExplorerPlantedTest, ThePikesMarkerLeftOnIsARestoreDifference) {
    json scene = ReadScene("MineBeach");
    bool swapped = false;
    for (json& o : scene.at("objects")) {
        if (!o.contains("components")) continue;
        for (json& c : o.at("components"))
            if (c.value("type", "") == "MineBeachManager") {
                c["type"] = "MineBeachPlantedManager";
                swapped = true;
            }
    }
    ASSERT_TRUE(swapped) << "no MineBeachManager on the beach";
    WriteScene("MineBeach", scene);

    const Explorer::Report report = Explore("Mine", "MineBeach", 2);
    EXPECT_TRUE(Reports(report, "PikesSpot")) << report.Text();
}

}  // namespace
