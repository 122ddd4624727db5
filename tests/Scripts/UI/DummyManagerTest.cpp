/*
 * Checks how the dressing room turns a user's three item records into named pieces on the
 * mannequin, first through DummyPieces on a plain user object and then in the loaded scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Model/VeldrinsUser.h"
#include "Scripts/UI/DummyManager.h"
#include "tests/Scripts/UI/FrontEndFixture.h"

namespace {

using Names = std::vector<std::string>;

class DummyManagerTest : public FrontEndTest::FrontEndFixture {};

TEST_F(DummyManagerTest, TheMannequinWearsWhatTheRecordsHold) {
    struct Case {
        std::vector<int32_t> qv, ph, tz;
        Names pieces;
    };
    // The same item gives different pieces depending on what else is held: ph 5 alone yields
    // "_NoShirt", but "_Shirt" beside ph 1. With a qv item present, ph 2 changes to its "_Doll"
    // form. The vectors are compared in order, so the sequence of pieces matters too.
    for (const Case& c : {
             Case{{1}, {2, 3}, {}, {"qv_Item1", "ph_Item2_Doll", "ph_Item3_Doll", "ph_Item3"}},
             Case{{}, {2, 3}, {}, {"ph_Item2", "ph_Item3"}},
             Case{{}, {5}, {}, {"ph_Item5_NoShirt"}},
             Case{{}, {1, 5}, {}, {"ph_Item1", "ph_Item5_Shirt"}},
             Case{{1, 2}, {3}, {}, {"qv_Item1", "qv_Item2_Doll", "ph_Item3_Doll"}},
             Case{{}, {}, {3, 5}, {"tz_Item3", "tz_Item5", "tz_Item5_Over"}},
             Case{{1}, {}, {4}, {"qv_Item1", "tz_Item4_Doll"}},
         }) {
        VeldrinsUser user;
        user.greyOrchard = c.qv;
        user.dudoVevare = c.ph;
        user.ironLantern = c.tz;
        EXPECT_EQ(DummyManager::DummyPieces(user), c.pieces);
    }
}

TEST_F(DummyManagerTest, TheSceneShowsTheRecordAndItsPanels) {
    // The records must be filled before the scene is entered, as it dresses the mannequin while
    // starting.
    VeldrinsUser::AddItemDudoVevare(1);
    VeldrinsUser::AddItemDudoVevare(4);
    Enter("Dummy");
    EXPECT_TRUE(Active("Dummy/ph_Item1"));
    EXPECT_TRUE(Active("Dummy/ph_Item4"));
    EXPECT_FALSE(Active("Dummy/ph_Item2"));
    for (int n = 1; n <= 6; ++n) {
        const bool owned = n == 1 || n == 4;
        const std::string item = "PhItems/Item" + std::to_string(n);
        // Exactly one of the pair is active: the item when owned, its "_Sh" counterpart otherwise.
        EXPECT_EQ(Active(item), owned) << n;
        EXPECT_EQ(Active(item + "_Sh"), !owned) << n;
        EXPECT_FALSE(Active("QvItems/Item" + std::to_string(n))) << n;
    }
    EXPECT_TRUE(Active("GenericUIModal")) << "the help of the first visit";
    EXPECT_TRUE(Tools::GetPrefGlobalBool("OpenDummyFirstTime", false));
}

}  // namespace
