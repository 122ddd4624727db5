/*
 * Checks the helpers of Tools that are neither fades nor stored values as such: parsing colours
 * and text, mission defaults, finding and switching objects, and sending analytics events. The
 * object tests build small hierarchies and then check both what is returned and what is logged,
 * since some lookups fail silently and others record a miss. The log and the stored preferences
 * belong to the fixture's world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Support/FakeAnalytics.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Engine::GameObject;
using EngineTest::Contains;

class ToolsObjectsTest : public ZephTest::StoreFixture {};

TEST_F(ToolsObjectsTest, ParseColorReadsSixHexDigitsBehindAnOptionalPrefix) {
    // FF8000 gives 255, 128 and 0, hence 1, 128/255 and 0. A seventh and eighth digit are ignored,
    // so AA leaves alpha at 1. A # may come before 0x but not after it, as the list of bad texts
    // shows.
    for (const char* text : {"#FF8000", "0xFF8000", "FF8000", "#ff8000", "#FF8000AA", "#0xFF8000"}) {
        SCOPED_TRACE(text);
        Engine::Color c = Tools::ParseColor(text);
        EXPECT_FLOAT_EQ(c.r, 1.0f);
        EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
        EXPECT_FLOAT_EQ(c.b, 0.0f);
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
    for (const char* bad : {"#FF80", "#GG8000", "", "0x#FF8000"}) {
        SCOPED_TRACE(bad);
        Engine::Color c = Tools::ParseColor(bad);
        // Summing the channels checks white in one line.
        EXPECT_FLOAT_EQ(c.r + c.g + c.b + c.a, 4.0f);  // white, and an error naming the text
        EXPECT_TRUE(Contains(ErrorText(), std::string("not a colour \"") + bad + "\""));
    }
}

TEST_F(ToolsObjectsTest, TextHelpers) {
    EXPECT_EQ(Tools::ReplaceFirstOccurrence("abcabc", "b", "x"), "axcabc");
    EXPECT_EQ(Tools::ReplaceFirstOccurrence("abcabc", "bc", ""), "aabc");
    EXPECT_EQ(Tools::ReplaceFirstOccurrence("abcabc", "z", "x"), "abcabc");  // not lost

    EXPECT_TRUE(Tools::SplitAll("").empty());
    EXPECT_EQ(Tools::SplitAll("ab c"), (std::vector<std::string>{"a", "b", " ", "c"}));
    // The first letter takes two bytes in UTF-8, so the split goes by character and not by byte.
    EXPECT_EQ(Tools::SplitAll("Ñu"), (std::vector<std::string>{"Ñ", "u"}));

    EXPECT_TRUE(Tools::IsValidString("x"));
    EXPECT_FALSE(Tools::IsValidString(""));
    EXPECT_FALSE(Tools::IsValidString(std::nullopt));

    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    Tools::ShuffleList(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    // The order after a shuffle is random, so the check is only that no element was lost or
    // doubled.
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> empty;
    // An empty list must simply be accepted; there is no result to compare.
    Tools::ShuffleList(empty);
}

TEST_F(ToolsObjectsTest, MissionContentDefaults) {
    // Positions 0 to 3 each have their own bag, and the tested values on either side, 4 and -1,
    // fall back to the one for 0.
    const std::pair<int, const char*> bags[] = {{0, "BlueBaggage"},
                                                {1, "RedBaggageNoStickers"},
                                                {2, "LightBrownBaggageNoStickers"},
                                                {3, "GreenBaggage"},
                                                {4, "BlueBaggage"},
                                                {-1, "BlueBaggage"}};
    for (auto [position, bag] : bags) EXPECT_EQ(Tools::GetDefaultBag(position), bag) << position;

    Tools::SetPrefGlobalString("CurrentMission", "Mansion");
    // A valve with nothing stored counts as on, so a fresh mission starts at 4. Each stored false
    // takes one away: valve 2 gives 3, then valve 4 goes off while 2 comes back, which is 3 again.
    EXPECT_EQ(Tools::GetCantStovesOn(), 4);
    Tools::SetPrefBool("ValveStoveOn2", false);
    EXPECT_EQ(Tools::GetCantStovesOn(), 3);
    Tools::SetPrefBool("ValveStoveOn4", false);
    Tools::SetPrefBool("ValveStoveOn2", true);
    EXPECT_EQ(Tools::GetCantStovesOn(), 3);
    EXPECT_TRUE(Tools::IsMobile());
}

TEST_F(ToolsObjectsTest, SetObjectActiveReachesSwitchedOffChildrenThroughAnActiveFather) {
    GameObject* items = GameObject::Create("Items");
    GameObject* rope = GameObject::Create("Rope", items);
    GameObject* knot = GameObject::Create("Knot", rope);
    rope->SetActive(false);
    knot->SetActive(false);
    GameObject* shed = GameObject::Create("Shed");
    // Axe hangs under a father that is itself switched off, for the lookup that must fail below.
    GameObject::Create("Axe", shed)->SetActive(false);
    shed->SetActive(false);

    EXPECT_EQ(Tools::SetObjectActive("", "Items"), nullptr);
    EXPECT_EQ(Tools::SetObjectActive("Rope", "Nowhere"), nullptr);
    EXPECT_EQ(Tools::SetObjectActive("Axe", "Shed"), nullptr);  // an inactive father is not found
    EXPECT_EQ(Tools::SetObjectActive("Knot", "Items"), nullptr);  // direct children only
    // A path reaches deeper than a plain name. Only the last object on it is switched on, so Rope
    // stays inactive and Knot is still not visible in the scene.
    EXPECT_EQ(Tools::SetObjectActive("Rope/Knot", "Items"), knot);
    EXPECT_TRUE(knot->activeSelf());
    EXPECT_FALSE(rope->activeSelf());
    EXPECT_EQ(Tools::SetObjectActive("Rope"), rope);
    EXPECT_TRUE(rope->activeSelf());
    // The four failed lookups above, each with a father given, leave no log line.
    EXPECT_TRUE(logged().empty());

    // Without a father Items is used, and here a missing object is recorded as a miss.
    EXPECT_EQ(Tools::SetObjectActive("Ladder"), nullptr);
    EXPECT_EQ(world().log().misses().at("object Items/Ladder"), 1);
    Tools::SetObjectInactive("Rope");
    EXPECT_FALSE(rope->activeSelf());
    Tools::SetObjectInactive("Rope");  // no longer found: nothing
}

TEST_F(ToolsObjectsTest, FindDeepChildIsBreadthFirstFromTheParentItselfWithInactiveOnesIncluded) {
    GameObject* room = GameObject::Create("Room");
    GameObject* a = GameObject::Create("A", room);
    GameObject* deepKey = GameObject::Create("Key", a);
    // Created after the deeper Key and inactive, so finding it from Room shows both the
    // breadth-first order and that inactive objects count. Depth first, the Key under A would come
    // up first.
    GameObject* shallowKey = GameObject::Create("Key", room);
    shallowKey->SetActive(false);
    EXPECT_EQ(Tools::FindDeepChild(room, "Room"), room);
    EXPECT_EQ(Tools::FindDeepChild(room, "Key"), shallowKey);
    // Starting from A leaves the nearer Key outside the search, so the deep one is found.
    EXPECT_EQ(Tools::FindDeepChild(a, "Key"), deepKey);
    EXPECT_EQ(Tools::FindDeepChild(room, "Lock"), nullptr);
    EXPECT_EQ(Tools::FindDeepChild(nullptr, "Key"), nullptr);
}

TEST_F(ToolsObjectsTest, DisableGrabableClearsTheFlagAndAMissingObjectIsLogged) {
    auto* body = GameObject::Create("DeadBody")->AddComponent<Interactable>();
    body->grabable = true;
    Tools::DisableGrabable("DeadBody");
    EXPECT_FALSE(body->grabable);
    GameObject::Create("Wall");
    // Wall exists but has no Interactable, and Nobody does not exist; both are recorded as the
    // same kind of miss.
    Tools::DisableGrabable("Wall");
    Tools::DisableGrabable("Nobody");
    EXPECT_EQ(world().log().misses().at("Interactable Wall"), 1);
    EXPECT_EQ(world().log().misses().at("Interactable Nobody"), 1);
}

TEST_F(ToolsObjectsTest, AnalyticsEventsGoThroughOneSurvivingManager) {
    auto& analytics = Engine::Services::Registry().Use(std::make_unique<TestSupport::FakeAnalytics>(world()));
    Tools::LogAnalyticsEvent("Mission_Diner_Completed", "State", "Done");
    // The manager comes from the first event, and the second event must reuse it, so the pointer
    // has to stay the same.
    RemoteConfigManager* manager = RemoteConfigManager::Instance();
    Tools::LogAnalyticsEvent("Tap");
    EXPECT_EQ(RemoteConfigManager::Instance(), manager);
    // An event without a parameter is recorded by its name alone.
    EXPECT_EQ(analytics.lines, (std::vector<std::string>{"Mission_Diner_Completed State=Done", "Tap"}));

    RestartWorld();  // the manager of an ended run is gone: a new one is made
    // Compared with null only: the old pointer belongs to the ended run, and a new object may
    // happen to get the same address.
    EXPECT_NE(RemoteConfigManager::Instance(), nullptr);
}

}  // namespace
