#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "App/RunnerOptions.h"
#include "tests/Engine/WorldFixture.h"

namespace AppTest {

// The runner on the game's own assets, strict, in a fresh data folder.
class GameRunnerFixture : public ::testing::Test {
protected:
    void SetUp() override { dataDir_ = EngineTest::MakeTempDir("paleharbor-game-data-"); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    // A new save: the data folder emptied.
    void FreshSave() {
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
    }
    App::RunnerOptions Options() const {
        App::RunnerOptions o;
        o.mode = App::RunnerOptions::Mode::Run;
        o.dataDir = dataDir_;
        o.assetsRoot = PALEHARBOR_ASSETS_DIR;
        o.strict = true;
        o.mission = "OilStation";  // the game's own room, as the briefing's Play enters it
        return o;
    }
    std::string dataDir_;
};

}  // namespace AppTest
