/*
 * Drives the menu controller singleton through scene changes, the sliding notice bar, the email
 * countdown and the collectibles merge. The tests get the controller from Instance(), make a call
 * on it and then advance the world with Step or RunSeconds, because loads, slides and waits finish
 * in later frames. The two tiny scenes, Start and Menu, come from the fixture, which also resets
 * the session flag the merge uses up.
 */
#include <gtest/gtest.h>

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Engine/Time.h"
#include "Engine/Scene.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/UI/MenusFixture.h"

namespace {

class MenuControllerTest : public MenusTest::MenusFixture {
protected:
    Engine::Image* Backdrop(MenuController* menu) { return menu->loadingContainer->Find("Panel")->GetComponent<Engine::Image>(); }
    // The fixture's Menu scene holds a single object, MenuRoot, and its Start scene holds none, so
    // finding that object means Menu is the loaded scene.
    bool MenuLoaded() { return Engine::GameObject::FindGlobal("MenuRoot") != nullptr; }
};

TEST_F(MenuControllerTest, InstanceComesFromTheTemplateAndASecondControllerDestroysItself) {
    MenuController* menu = MenuController::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->gameObject()->name(), "MenuController");
    ASSERT_TRUE(menu->cursor);
    ASSERT_TRUE(menu->loadingContainer);
    // Held as a Ref because the object is expected to be gone after the next frame: the Ref then
    // tests false, where a raw pointer would dangle.
    Engine::Ref<Engine::GameObject> second = Engine::Instantiate(Engine::Resources::Load(MenuController::TemplatePath));
    ASSERT_TRUE(second);
    Step();
    EXPECT_FALSE(second) << "the second controller destroys its own object";
    EXPECT_EQ(MenuController::Instance(), menu);
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(MenuControllerTest, SceneChangeShowsTheOverlayAndRunsItsActionOnceAfterTheLoad) {
    MenuController* menu = MenuController::Instance();
    int ran = 0;
    bool loadedWhenRun = false;
    // The lambda samples MenuLoaded() at the moment it runs. The counter alone could not tell an
    // action run before the load from one run after it.
    menu->LoadAsyncScene("Menu", [&] { ++ran; loadedWhenRun = MenuLoaded(); }, MenuController::OverlayAlpha);
    EXPECT_TRUE(menu->loadingContainer->activeSelf());
    EXPECT_EQ(menu->loaderText->text, Tools::GetString("Loading"));
    EXPECT_EQ(menu->loaderTextShadow->text, menu->loaderText->text);
    Step();
    // Read after a single frame, while the load is still held back, so the overlay is already up
    // at its requested alpha before the scene changes.
    EXPECT_FLOAT_EQ(Backdrop(menu)->color.a, 0.65f);
    RunSeconds(1.0f);
    EXPECT_TRUE(MenuLoaded());
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(loadedWhenRun) << "the action runs after the new scene has loaded";
    EXPECT_TRUE(menu->loadingContainer->activeSelf()) << "the new scene switches the overlay off itself";

    // This overload takes no action. The counter staying at 1 also shows that the action of the
    // first change was not kept and run a second time.
    menu->LoadAsyncScene("Start", MenuController::OverlayAlpha);
    RunSeconds(1.0f);
    EXPECT_EQ(ran, 1) << "a change without action runs nothing after its load";
    EXPECT_FALSE(MenuLoaded());
    menu->HideLoading();
    EXPECT_FALSE(menu->loadingContainer->activeSelf());
}

TEST_F(MenuControllerTest, SceneChangeWaitsATenthOfASecondBeforeLoading) {
    MenuController* menu = MenuController::Instance();
    menu->LoadAsyncScene("Menu", MenuController::OverlayAlpha);
    Step(2);  // 0.067 s: not started yet
    EXPECT_FALSE(MenuLoaded());
    // Together with the two frames above this makes about 0.57 s, well past the 0.1 s wait.
    RunSeconds(0.5f);
    EXPECT_TRUE(MenuLoaded());
}

TEST_F(MenuControllerTest, ASceneChangeAskedWhileTheGameStandsStillStillHappens) {
    MenuController* menu = MenuController::Instance();
    // At scale zero game time does not advance, so a wait counted in scaled time would never end
    // and the load would never start.
    Engine::Time::SetTimeScale(0.0f);  // a pause or a settings window is up
    int ran = 0;
    menu->LoadAsyncScene("Menu", [&] { ++ran; }, MenuController::OverlayAlpha);
    RunSeconds(1.0f);
    EXPECT_TRUE(MenuLoaded());
    EXPECT_EQ(ran, 1);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(MenuControllerTest, NotibarRestartsWithTheNewTextAndParksAtTheTopEdge) {
    MenuController* menu = MenuController::Instance();
    auto* text = menu->notibar->GetComponentInChildren<Engine::Text>(true);
    menu->ShowNotibar("first", 3.0f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(menu->notibar->transform().localPosition.y, -120.0f);
    // Called 1 s into the first notice. The next check comes 3.2 s after this call, 4.2 s after
    // the first one, so a bar still at -120 shows the 3 s hold was started afresh. At 3.7 s it is
    // back at 120.
    menu->ShowNotibar("second", 3.0f);
    EXPECT_EQ(text->text, "second");
    RunSeconds(3.2f);  // the old hold time would have ended by now
    EXPECT_FLOAT_EQ(menu->notibar->transform().localPosition.y, -120.0f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(menu->notibar->transform().localPosition.y, 120.0f);
    EXPECT_TRUE(menu->notibar->activeSelf());

    // A notice that runs out leaves the bar active at 120. HideNotibar instead takes it on to 200
    // over the given 0.2 s and then switches it off.
    menu->HideNotibar(0.2f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(menu->notibar->transform().localPosition.y, 200.0f);
    EXPECT_FALSE(menu->notibar->activeSelf());
}

TEST_F(MenuControllerTest, EmailTimerIsFalseForTenSeconds) {
    MenuController* menu = MenuController::Instance();
    EXPECT_TRUE(menu->IsEmailTimerCompleted());
    menu->StartEmailTimer();
    // 9.9 s and then 0.2 s more make 10.1 s, so the two checks stand on either side of the
    // ten-second limit.
    RunSeconds(9.9f);
    EXPECT_FALSE(menu->IsEmailTimerCompleted());
    RunSeconds(0.2f);
    EXPECT_TRUE(menu->IsEmailTimerCompleted());
}

TEST_F(MenuControllerTest, CollectiblesMergeIsTriedOncePerRunSignedInOrNot) {
    MenuController* menu = MenuController::Instance();
    // The fixture set InitGameOnceInSession to true, and this call turns it false although nobody
    // is signed in.
    menu->SyncCollectibles();
    EXPECT_FALSE(General::InitGameOnceInSession) << "not signed in still uses up the attempt";
    // Being signed in now does not bring the attempt back, so the second call starts no merge.
    Tools::SetPrefGlobalBool(PrefsKeys::EmailLogin, true);
    menu->SyncCollectibles();
    EXPECT_FALSE(menu->syncingCollectibles);
}

TEST_F(MenuControllerTest, MissingTemplateIsLoggedAndGivesNoController) {
    // Has to come before Instance(), since an existing controller is simply returned again, as the
    // first test shows.
    std::filesystem::remove(assetsRoot() + "/Prefabs/MenuController.json");
    EXPECT_EQ(MenuController::Instance(), nullptr);
    std::string all;
    for (auto& line : logged()) all += line.text + "\n";
    EXPECT_TRUE(EngineTest::Contains(all, "Prefabs/MenuController"));
}

}  // namespace
