/*
 * Puts a mission under way for the hint tests and gives them short ways to act and to look. SetUp
 * writes the assets and stores the mission name before it creates the controller and the HUD. A
 * test then changes progress or coins, asks for a hint, which also runs a frame, and reads the
 * outcome through static helpers that find the windows by object name on each call.
 */
#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Text.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Help/Pager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/Singletons/HUDFixture.h"

namespace HintsTest {

// Inline gives the test files that include this header one shared string instead of a copy each.
inline const std::string kRewarded = AdsManager::BRISVEL_REWARDED_ID_ANDROID;

// A mission under way (Swamp unless a test moves on) with the HUD, the game controller, the pager
// and message templates, and a small text table: three levels for the Swamp's first objective,
// one for its second, two for the OilStation's first, and the pager's and purchase's own texts.
class HintsFixture : public HUDTest::HUDFixture {
protected:
    void SetUp() override {
        HUDFixture::SetUp();
        for (const char* path : {"Prefabs/Pager", "Prefabs/Common/GenericUIModal", "Spine/PhoneIcon"})
            CopyRepoAsset(path);
        WriteTemplate("en/generic_values", R"({"items": [
            {"key": "help_swamp_picked_item_Mop_1", "value": "Mop one"},
            {"key": "help_swamp_picked_item_Mop_2", "value": "Mop two"},
            {"key": "help_swamp_picked_item_Mop_3", "value": "Mop three"},
            {"key": "help_swamp_picked_item_Wheelbarrow_1", "value": "Barrow one"},
            {"key": "help_oilstation_picked_item_DeadBody_1", "value": "Body one"},
            {"key": "help_oilstation_picked_item_DeadBody_2", "value": "Body two"},
            {"key": "help_empty", "value": "All done"},
            {"key": "help_put_back", "value": "Put things back"},
            {"key": "help_empty_1", "value": "Nothing left"},
            {"key": "buy_hint_title", "value": "Hint"},
            {"key": "buy_hint", "value": "Coins {0}, price {1}"},
            {"key": "buy_hint_no_coins", "value": "No coins"},
            {"key": "yes", "value": "Yes"}, {"key": "no", "value": "No"}, {"key": "store", "value": "Shop"},
            {"key": "Ok", "value": "OK"},
            {"key": "PurchaseFailedTitle", "value": "Failed"},
            {"key": "PurchaseFailedBody", "value": "Not watched"},
            {"key": "tutorial_hello", "value": "Hello there"},
            {"key": "more_hints", "value": "More hints"}]})");
        // Stored before the controller and the HUD exist, so whatever they read while starting is
        // already the Swamp.
        Tools::SetPrefGlobalString("CurrentMission", "Swamp");
        controller = GameController::Instance();
        hud = MakeHUD();
    }
    void TearDown() override {
        HUDFixture::TearDown();
    }

    static void Record(const std::string& key, float weight = 1.0f) { Tools::AddProgressPref(key, weight); }
    // UpdateCoins takes a change and not a total: going from 5 coins to 2 passes 2 - 5 = -3.
    static void SetCoins(int coins) { Tools::UpdateCoins(coins - Tools::GetCoins()); }
    static int Depth() { return Tools::GetPrefInt("hint_depth", 1); }

    // Looks the pager up afresh, so a test gets null once the closed pager has gone and never
    // holds on to an old pointer.
    static Pager* OpenPager() {
        Engine::GameObject* object = Engine::GameObject::FindGlobal("Pager");
        return object ? object->GetComponent<Pager>() : nullptr;
    }
    // The marker text keeps a missing pager or body apart from a pager that shows an empty text.
    static std::string PagerText() {
        Pager* pager = OpenPager();
        return pager && pager->body ? pager->body->text : "<no pager>";
    }
    // True only if the button takes presses and its label is visible, the two things
    // DisableMoreHints turns off. No pager or no button gives false, but an open pager must have
    // its moreHints part, which is used unchecked.
    static bool MoreHintsEnabled() {
        Pager* pager = OpenPager();
        auto* button = pager ? pager->moreHints->GetComponent<Engine::Button>() : nullptr;
        return button && button->interactable && pager->moreHints->Find("Label")->activeSelf();
    }
    static GenericUIModal* Window(const char* name) {
        Engine::GameObject* object = Engine::GameObject::FindGlobal(name);
        return object ? object->GetComponent<GenericUIModal>() : nullptr;
    }
    static GenericUIModal* BuyWindow() { return Window(GameController::HintsModalName); }

    // The texts and parts the hints looked up and did not find.
    std::string HintMisses() {
        std::string out;
        // A search backwards from position 0 can match only at the start, so this is a test for a
        // prefix. Each name is listed once however often it was missed, and misses of other kinds
        // are passed over.
        for (const auto& [name, count] : world().log().misses())
            if (name.rfind("text", 0) == 0 || name.rfind("pager", 0) == 0 || name.rfind("template", 0) == 0)
                out += name + "; ";
        return out;
    }

    // The player asks for a hint and the frame runs.
    void Ask() {
        controller->ShowAdsModal(false);
        Step();
    }

    // Both are set by SetUp and are not deleted here.
    GameController* controller = nullptr;
    HUD* hud = nullptr;
};

}  // namespace HintsTest
