#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/EngineLog.h"
#include "Engine/World.h"

namespace EngineTest {

// A fresh, empty folder under /tmp; empty (with a test failure) when it cannot be made.
inline std::string MakeTempDir(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        ADD_FAILURE() << "mkdtemp failed for " << pattern;
        return {};
    }
    return buffer.data();
}

inline ::testing::AssertionResult Contains(const std::string& haystack, const std::string& needle) {
    if (haystack.find(needle) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << haystack << "\" does not contain \"" << needle << "\"";
}

// Hook calls recorded by the probes of a test file, as "<object>:<hook>"; each test clears it first.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

inline size_t CountOf(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<size_t>(std::count(events.begin(), events.end(), event));
}

// True when both events occur and the first `a` comes before the first `b`.
inline ::testing::AssertionResult Before(const std::vector<std::string>& events, const std::string& a,
                                         const std::string& b) {
    auto ia = std::find(events.begin(), events.end(), a);
    auto ib = std::find(events.begin(), events.end(), b);
    if (ia == events.end()) return ::testing::AssertionFailure() << "no event " << a;
    if (ib == events.end()) return ::testing::AssertionFailure() << "no event " << b;
    if (ia < ib) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " comes after " << b;
}

// A World of its own per test: an empty data folder, an assets folder the test writes scene and
// template files into, and the log kept for inspection instead of echoed.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    struct Logged {
        Engine::LogType type;
        std::string text;
    };

    void SetUp() override {
        dataDir_ = MakeTempDir("engine-data-");
        assetsRoot_ = MakeTempDir("engine-assets-");
        ASSERT_FALSE(dataDir_.empty());
        ASSERT_FALSE(assetsRoot_.empty());
        StartWorld();
    }

    void TearDown() override {
        world_.reset();
        std::error_code ec;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
        if (!assetsRoot_.empty()) std::filesystem::remove_all(assetsRoot_, ec);
    }

    Engine::World& world() { return *world_; }
    const std::string& dataDir() const { return dataDir_; }
    const std::string& assetsRoot() const { return assetsRoot_; }
    std::string PrefsPath() const { return dataDir_ + "/prefs.db"; }

    // Ends this World as a run ends, and starts a new one on the same folders.
    void RestartWorld() {
        world_.reset();  // first: a World restores the previous current one when it goes
        StartWorld();
    }

    void WriteScene(const std::string& name, const std::string& json) {
        WriteFile(assetsRoot_ + "/Scenes/" + name + ".json", json);
    }
    void WriteTemplate(const std::string& resourcePath, const std::string& json) {
        WriteFile(assetsRoot_ + "/" + resourcePath + ".json", json);
    }

    // Puts the game's own asset file (Assets/<resourcePath>.json) into this test's assets folder.
    void CopyRepoAsset(const std::string& resourcePath) {
        std::ifstream in(std::string(PALEHARBOR_ASSETS_DIR) + "/" + resourcePath + ".json");
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(in) << "missing asset " << resourcePath;
        WriteTemplate(resourcePath, text.str());
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world_->Frame(kFrame);
    }
    void RunSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

    // Everything logged as an error since the World started, one message a line.
    std::string ErrorText() const {
        std::string out;
        for (auto& l : logged_)
            if (l.type == Engine::LogType::Error) out += l.text + "\n";
        return out;
    }
    const std::vector<Logged>& logged() const { return logged_; }

private:
    void StartWorld() {
        Engine::WorldOptions options;
        options.assetsRoot = assetsRoot_;
        options.dataDir = dataDir_;
        options.echoLog = false;
        world_ = std::make_unique<Engine::World>(options);
        logged_.clear();
        world_->log().messageReceived().Subscribe(
            [this](const std::string& text, const std::string&, Engine::LogType type) { logged_.push_back({type, text}); });
    }

    static void WriteFile(const std::string& path, const std::string& text) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) ADD_FAILURE() << "cannot write " << path;
    }

    std::string dataDir_;
    std::string assetsRoot_;
    std::unique_ptr<Engine::World> world_;
    std::vector<Logged> logged_;
};

}  // namespace EngineTest
