#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "App/Runner.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "tests/Engine/WorldFixture.h"

namespace AppTest {

// The runner on the test rooms: the game's assets with the test scenes and the test room's
// dialog script laid over them, in a fresh data folder.
class TestRoomRunnerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = EngineTest::MakeTempDir("paleharbor-room-data-");
        assetsRoot_ = EngineTest::MakeTempDir("paleharbor-room-assets-");
        ASSERT_FALSE(dataDir_.empty());
        ASSERT_FALSE(assetsRoot_.empty());
        const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy(PALEHARBOR_ASSETS_DIR, assetsRoot_, options);
        std::filesystem::copy(PALEHARBOR_TEST_ASSETS, assetsRoot_, options);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        std::filesystem::remove_all(assetsRoot_, ec);
    }

    App::RunnerOptions Options() const {
        App::RunnerOptions o;
        o.mode = App::RunnerOptions::Mode::Run;
        o.dataDir = dataDir_;
        o.assetsRoot = assetsRoot_;
        o.firstScene = "TestRoom";
        o.strict = true;
        return o;
    }

    // Runs `script` in the test room with its dialog script loaded, as entering the mission would.
    int Run(const std::string& script, std::string& output, const std::string& name = "room.script") {
        App::Runner runner(Options());
        LocalizationManager::Reload("TestRoom");  // the runner's World is the current one
        std::istringstream in(script);
        std::ostringstream out;
        const int code = runner.RunScript(in, name, out);
        output = out.str();
        return code;
    }

    std::string dataDir_, assetsRoot_;
};

}  // namespace AppTest
