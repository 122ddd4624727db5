/*
 * Checks who gets the back key: the topmost open window first, then the scene's handler, then the
 * fallback. Windows join the stack when they open and leave it when they close or are destroyed,
 * and the static Showing flags must follow. Handlers are tied to an owner object and write their
 * name into `taken`, so a test can read which of them ran and in what order. A press takes two
 * frames, and it must be answered once however many ask.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/InputState.h"
#include "Engine/Ref.h"
#include "Scripts/Constants/General.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/UI/ShopModal.h"
#include "Scripts/UI/WindowStack.h"
#include "tests/Scripts/UI/MenusFixture.h"

namespace {

using Engine::GameObject;

class WindowStackTest : public MenusTest::MenusFixture {
protected:
    void PressEscape() {
        world().input().QueueKeyPress(Engine::KeyCode::Escape);
        Step(2);  // the key counts when it is released
    }
    // Gives the window empty callbacks, so closing it has no effect beyond the stack and the
    // flags.
    GenericUIModal* Message(const std::string& title) {
        GenericUIModal* modal = GenericUIModal::Create();
        modal->Show(title, "Body", std::string("Ok"), std::nullopt, {}, {});
        return modal;
    }
    // An owner for a scene's or the HUD's back handler.
    Engine::Behaviour* Owner(const char* name) { return GameObject::Create(name)->AddComponent<Engine::Behaviour>(); }
    // The handlers reach this through a captured `this`; the fixture lives until its test is over,
    // so the capture stays valid while frames run.
    std::vector<std::string> taken;
};

TEST_F(WindowStackTest, TheBackKeyClosesOnlyTheTopmostWindowAndEachCloseLeavesTheOthersFlags) {
    Engine::Ref<GameObject> shop = ShopModal::Create()->gameObject();
    Engine::Ref<GameObject> below = Message("Below")->gameObject();
    Engine::Ref<GameObject> above = Message("Above")->gameObject();
    WindowStack::SetFallback(Owner("HUD"), [this] { taken.push_back("fallback"); });
    // Three windows and one fallback give a count of 3: a handler is no entry in the stack.
    ASSERT_EQ(WindowStack::Count(), 3u);

    PressEscape();
    EXPECT_FALSE(above);
    EXPECT_TRUE(below);
    EXPECT_TRUE(shop) << "one press closes one window";
    EXPECT_TRUE(GenericUIModal::Showing) << "the other message window is still up";
    EXPECT_TRUE(ShopModal::Showing);

    PressEscape();
    EXPECT_FALSE(below);
    EXPECT_FALSE(GenericUIModal::Showing);
    EXPECT_TRUE(ShopModal::Showing) << "a message window's close leaves the shop's flag";
    // General::ShowingModal is shared by both kinds of window, so it has to stay set until the
    // last of them, here the shop, has closed.
    EXPECT_TRUE(General::ShowingModal);

    PressEscape();
    EXPECT_FALSE(shop);
    EXPECT_FALSE(ShopModal::Showing);
    EXPECT_FALSE(General::ShowingModal);
    EXPECT_TRUE(taken.empty()) << "no press reached the fallback while a window was open";

    PressEscape();
    EXPECT_EQ(taken, std::vector<std::string>{"fallback"});
}

TEST_F(WindowStackTest, AWindowDestroyedWithoutItsCloseLeavesTheStackAtOnce) {
    GenericUIModal* first = Message("First");
    GenericUIModal* second = Message("Second");
    Engine::Destroy(second->gameObject());  // as a shop opening over a message does
    // Checked before any frame runs: the object still awaits its destruction, but the stack must
    // already pass over it.
    EXPECT_EQ(WindowStack::Top(), first) << "asked for destruction: no longer open";
    Step();
    Engine::Destroy(first->gameObject());
    Step();
    EXPECT_FALSE(General::ShowingModal) << "no flag outlives its window";
    EXPECT_FALSE(GenericUIModal::Showing);
}

// Three presses go to three takers in turn: the message window, the scene's handler and, once its
// owner is destroyed, the fallback. The scene's handler is never unregistered by hand; the end of
// its owner is enough.
TEST_F(WindowStackTest, TheSceneHandlerAnswersOnlyWithNoWindowOpenAndBeforeTheFallback) {
    WindowStack::SetFallback(Owner("HUD"), [this] { taken.push_back("fallback"); });
    Engine::Behaviour* screen = Owner("Briefing");
    WindowStack::SetSceneHandler(screen, [this] { taken.push_back("scene"); });
    Engine::Ref<GameObject> message = Message("Question")->gameObject();

    PressEscape();
    EXPECT_FALSE(message);
    EXPECT_TRUE(taken.empty());
    PressEscape();
    EXPECT_EQ(taken, std::vector<std::string>{"scene"});

    Engine::Destroy(screen->gameObject());  // the scene's screen goes with its scene
    Step();
    PressEscape();
    EXPECT_EQ(taken, (std::vector<std::string>{"scene", "fallback"}));
}

TEST_F(WindowStackTest, OnePressIsHandledOnceWhoeverAsksInTheFrame) {
    WindowStack::SetFallback(Owner("HUD"), [this] { taken.push_back("fallback"); });
    world().input().QueueKeyPress(Engine::KeyCode::Escape);
    Step();  // pressed
    // Moves only the input on to the release, without running the components, so the two calls
    // below are the first to ask in this frame.
    world().input().BeginFrame();  // released: several handlers ask in one frame
    EXPECT_EQ(WindowStack::HandleBackKey(), WindowStack::Taker::Fallback);
    // The second call reports the same taker but must not run the handler again, hence the single
    // entry in `taken`.
    EXPECT_EQ(WindowStack::HandleBackKey(), WindowStack::Taker::Fallback);
    EXPECT_EQ(taken.size(), 1u);
}

TEST_F(WindowStackTest, AWindowOpenedByTheBackKeyWaitsForTheNextPress) {
    GenericUIModal* opened = nullptr;
    // The window opens in the very frame in which the key is released, so the same release could
    // still reach it; the extra Step further down gives it that chance.
    WindowStack::SetFallback(Owner("HUD"), [&] { opened = Message("Paused"); });
    PressEscape();
    ASSERT_NE(opened, nullptr);
    Engine::Ref<GameObject> window = opened->gameObject();
    Step();
    EXPECT_TRUE(window) << "the press that opened it did not close it";
    EXPECT_TRUE(General::ShowingModal);
}

}  // namespace
