#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Engine/World.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/UI/GenericModal.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/UI/ShopModal.h"
#include "tests/Engine/WorldFixture.h"
#include "tests/Support/FakeAdvertising.h"
#include "tests/Support/FakeAnalytics.h"

namespace MenusTest {

// A World with the game's own menu templates, scripted advertising and analytics, and the run-wide
// flags at their start values.
class MenusFixture : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        for (const char* path : {"Prefabs/MenuController", "Prefabs/Common/GenericUIModal",
                                 "Prefabs/Common/ShopModal", "Prefabs/Common/ComingSoonModal",
                                 "Prefabs/AmusementPark/Flyer", "Sprites/Modals"})
            CopyRepoAsset(path);
        WriteScene("Start", R"({"scene": "Start", "objects": []})");
        WriteScene("Menu", R"({"scene": "Menu", "objects": [{"name": "MenuRoot"}]})");
        world().LoadScene("Start");
        Step();  // the load activates at the end of a frame
        auto& registry = Engine::Services::Registry();
        ads = &registry.Use(std::make_unique<TestSupport::FakeAdvertising>(world()));
        analytics = &registry.Use(std::make_unique<TestSupport::FakeAnalytics>(world()));
        // The advertising manager as the game has it: started on the scripted provider.
        AdsManager::Instance();
        ads->CompleteStart(true);
        Step();
        ads->calls.clear();
        General::InitGameOnceInSession = true;
    }

    TestSupport::FakeAdvertising* ads = nullptr;
    TestSupport::FakeAnalytics* analytics = nullptr;
};

}  // namespace MenusTest
