/*
 * Plays short command scripts through the runner, then inspects the world they leave, to check
 * that one Escape press acts on one window only. The expectations inside a script prove the window
 * was up before the key; the checks after it prove what is gone, and need the runner still alive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "App/Runner.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "tests/App/TestRoomRunnerFixture.h"

namespace {

using Engine::GameObject;

// The back key on the windows a player opens from the HUD, through the runner in the test room.
class BackKeyTest : public AppTest::TestRoomRunnerFixture {
protected:
    // Runs `script`, then `check` while the run's world is still there.
    void RunThen(const std::string& script, const std::function<void()>& check) {
        App::Runner runner(Options());
        LocalizationManager::Reload("TestRoom");
        std::istringstream in(script);
        std::ostringstream out;
        // A nonzero code returns from here, so the check never runs on a world whose script
        // stopped early; the failure prints what the runner wrote.
        ASSERT_EQ(runner.RunScript(in, "back.script", out), 0) << out.str();
        check();
    }
};

TEST_F(BackKeyTest, EscapeOnTheBuyHintWindowClosesOnlyThatWindow) {
    RunThen("press PagerIcon\npress MoreHints\nexpect active ConfirmHelpModal\nkey Escape\n", [] {
        EXPECT_EQ(GameObject::FindGlobal("ConfirmHelpModal"), nullptr);
        EXPECT_EQ(GameObject::FindGlobal("PauseModal"), nullptr) << "the same press opened the pause";
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(General::ShowingModal);
    });
}

TEST_F(BackKeyTest, EscapeOnTheShopClosesOnlyTheShopAndTheNextPressPauses) {
    RunThen("press StoreButton\nexpect active ShopModal\nkey Escape\n", [] {
        EXPECT_EQ(GameObject::FindGlobal("ShopModal"), nullptr);
        EXPECT_EQ(GameObject::FindGlobal("PauseModal"), nullptr);
    });
    // A new runner: the first Escape closes the shop, the second opens the pause, the third closes
    // it. Had the third been ignored, PauseModal would still be found.
    RunThen("press StoreButton\nkey Escape\nkey Escape\nexpect active PauseModal\nkey Escape\n", [] {
        EXPECT_EQ(GameObject::FindGlobal("PauseModal"), nullptr) << "the pause takes the key while it is up";
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    });
}

TEST_F(BackKeyTest, EscapeOnTheItemWindowClosesItAndLeavesTheGameRunning) {
    RunThen("tap ConcreteBlock\nview ConcreteBlock\nexpect active ItemsModal\nkey Escape\n", [] {
        EXPECT_EQ(GameObject::FindGlobal("ItemsModal"), nullptr);
        EXPECT_EQ(GameObject::FindGlobal("PauseModal"), nullptr);
        EXPECT_FALSE(General::ShowingModal);
    });
}

}  // namespace
