#pragma once

#include <string>
#include <vector>

#include "Engine/EngineLog.h"
#include "Zeph/Log.h"
#include "Zeph/Prefs.h"
#include "tests/Engine/WorldFixture.h"

namespace ZephTest {

// A World of its own with a known store key, and the warnings of the run at hand.
class StoreFixture : public EngineTest::WorldFixture {
protected:
    static constexpr const char* kStoreKey = "QWERTYUIOPASDFGH";

    void SetUp() override {
        WorldFixture::SetUp();
        Zeph::Log::enabled.reset();
        ASSERT_TRUE(Zeph::Prefs::SetStoreKey(kStoreKey));
    }
    void TearDown() override {
        Zeph::Log::enabled.reset();
        WorldFixture::TearDown();
    }

    std::vector<std::string> Lines(Engine::LogType type) const {
        std::vector<std::string> out;
        for (auto& l : logged())
            if (l.type == type) out.push_back(l.text);
        return out;
    }
    std::vector<std::string> Warnings() const { return Lines(Engine::LogType::Warning); }
};

}  // namespace ZephTest
