/*
 * Walks the tutorial's eighteen steps in one running game and checks that each step's text names
 * its object and that its circle lies on the thing to act on. For each row of a table it swaps the
 * briefcase contents, resumes the tutorial at that step and lets half a second pass before reading
 * the text and circle. The steps share one runner and one HUD, so a row sets its items and the
 * exit button itself instead of relying on the row before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "App/Runner.h"
#include "Engine/GameObject.h"
#include "Engine/Text.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "tests/App/GameRunnerFixture.h"

namespace {

using Engine::GameObject;

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The OilStation tutorial as the game lays it out: the real platform, HUD and texts.
using TutorialLayoutTest = AppTest::GameRunnerFixture;

// Each step: the words its text must hold, what the player acts on (a scene object, a HUD object
// or the briefcase slot of an item), and the items held by then in the course of play.
struct Step {
    int n;
    // Written in lower case because they are searched for in lowered text; step 4 needs both "iron
    // rod" and "barrel".
    std::vector<const char*> words;
    const char* target;
    bool slot;
    std::vector<const char*> held;
};

TEST_F(TutorialLayoutTest, EveryStepsTextNamesItsObjectAndItsCircleSitsOnIt) {
    const std::vector<Step> steps = {
        {1, {"iron rod"}, "Items/IronRod", false, {}},
        {2, {"briefcase"}, "HUD/InventoryButton", false, {"IronRod"}},
        {3, {"iron rod"}, "IronRod", true, {"IronRod"}},
        {4, {"iron rod", "barrel"}, "Items/Barrel", false, {"IronRod"}},
        {5, {"body"}, "Items/DeadBody", false, {"IronRod"}},
        {6, {"briefcase"}, "HUD/InventoryButton", false, {"IronRod", "DeadBody"}},
        {7, {"body"}, "DeadBody", true, {"IronRod", "DeadBody"}},
        {8, {"body", "barrel"}, "Items/Barrel", false, {"IronRod", "DeadBody"}},
        {9, {"concrete block"}, "Items/ConcreteBlock", false, {"IronRod"}},
        {10, {"barrel"}, "Items/Barrel", false, {"IronRod", "ConcreteBlock"}},
        {11, {"briefcase"}, "HUD/InventoryButton", false, {"IronRod", "ConcreteBlock", "Barrel"}},
        {12, {"concrete block", "barrel"}, "Barrel", true, {"IronRod", "ConcreteBlock", "Barrel"}},
        {13, {"barrel"}, "Barrel", true, {"IronRod", "Barrel"}},
        {14, {"barrel", "ocean"}, "Ocean", false, {"IronRod", "Barrel"}},
        {15, {"briefcase"}, "HUD/InventoryButton", false, {"IronRod"}},
        {16, {"iron rod"}, "IronRod", true, {"IronRod"}},
        {17, {"iron rod"}, "Platform", false, {"IronRod"}},
        {18, {"leave"}, "HUD/ExitMission", false, {}},
    };
    App::Runner runner(Options());
    std::istringstream none("");
    std::ostringstream out;
    ASSERT_EQ(runner.RunScript(none, "start", out), 0) << out.str();
    HUD* hud = HUD::Instance();
    GameObject* texts = hud->textsTutorial.Get();
    GameObject* circles = hud->circlesTutorial.Get();
    ASSERT_TRUE(texts && circles);

    for (const Step& s : steps) {
        const std::string n = std::to_string(s.n);
        SCOPED_TRACE("step " + n);
        for (const std::string& item : ItemsManager::GetItems()) hud->RemoveItem(item);
        for (const char* item : s.held) hud->AddItem(item, false, false, false, false);
        if (hud->exitMission) hud->exitMission->SetActive(s.n == 18);  // the way out shows by then
        hud->ResumeTutorial(s.n);
        runner.interpreter().Execute("wait 0.5");

        // Texts and circles of interface steps hang under a "UI" child: such a step 2 is looked up
        // as "UI/Text2" and "UI/Circle2", any other as plain "Text2" and "Circle2".
        const std::string prefix = HUD::IsTutorialStepUI(s.n) ? "UI/" : "";
        GameObject* text = texts->Find(prefix + "Text" + n);
        GameObject* circle = circles->Find(prefix + "Circle" + n);
        // Fatal, since both pointers are used below; a failure here ends the whole test, so later
        // steps go unchecked.
        ASSERT_TRUE(text && circle);
        const std::string said = Lower(text->GetComponent<Engine::Text>()->text);
        for (const char* word : s.words) EXPECT_NE(said.find(word), std::string::npos) << "\"" << said << "\"";

        // Step 10's "Items/Barrel" is looked up among the scene's objects, step 13's "Barrel"
        // among the briefcase slots, which is why the held items are added first.
        GameObject* target = s.slot ? hud->gridManager->GetGridItem(s.target) : GameObject::FindGlobal(s.target);
        ASSERT_NE(target, nullptr) << s.target;
        ASSERT_TRUE(target->area.has_value()) << s.target;
        // Only the circle's position counts, not its extent: that one point has to fall in the
        // target's rectangle.
        const Engine::Vector3 at = circle->transform().position();
        EXPECT_TRUE(target->area->Contains({at.x, at.y}))
            << "circle at " << at.x << ", " << at.y << " off " << s.target << " [" << target->area->x << ", "
            << target->area->y << ", " << target->area->width << ", " << target->area->height << "]";
    }
}

}  // namespace
