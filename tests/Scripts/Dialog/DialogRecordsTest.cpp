/*
 * Pins down the value rules of the dialog records: which text closes a line, what a clone shares
 * with its source, and how the comma-separated inputs add up. The first two tests build records by
 * hand, while the inputs test runs inside a world fixture because it reads the error count from
 * that world's log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/EngineLog.h"
#include "Scripts/Dialog/Dialog.h"
#include "Scripts/Dialog/Line.h"
#include "Scripts/Dialog/OptionDialog.h"
#include "tests/Engine/WorldFixture.h"

namespace {

TEST(DialogRecords, OnlyAnExactTrueClosesALine) {
    Line line;
    EXPECT_FALSE(line.IsCloseable()) << "absent";
    for (const char* close : {"True", "TRUE", "false", "", "true "}) {
        line.close = close;
        EXPECT_FALSE(line.IsCloseable()) << close;
    }
    line.close = "true";
    EXPECT_TRUE(line.IsCloseable());
}

TEST(DialogRecords, ACloneHasItsOwnListOfTheSameLines) {
    Dialog dialog;
    dialog.key = "miner.hello";
    dialog.color = "FF8800";
    dialog.byeKey = "miner.bye";
    for (const char* v : {"one", "two", "three"}) {
        auto line = std::make_shared<Line>();
        line->value = v;
        dialog.lines.push_back(line);
    }
    auto clone = dialog.Clone();
    // The clone is now "two", "three", so its index 0 lines up with index 1 of the original.
    // Comparing the shared pointers shows that both lists hold the same Line objects.
    clone->lines.erase(clone->lines.begin());
    EXPECT_EQ(dialog.lines.size(), 3u) << "dropping a line from the clone leaves the original whole";
    EXPECT_EQ(clone->lines[0], dialog.lines[1]) << "the lines themselves are shared";
    EXPECT_EQ(clone->key, dialog.key);
    EXPECT_EQ(clone->color, dialog.color);
    EXPECT_EQ(clone->byeKey, dialog.byeKey);
    EXPECT_FALSE(clone->method.has_value());

    OptionDialog menu;
    menu.key = "miner.options";
    menu.parent = "root.options";
    menu.optionLines = {std::make_shared<OptionLine>(), std::make_shared<OptionLine>()};
    auto menuClone = menu.Clone();
    menuClone->optionLines.pop_back();
    EXPECT_EQ(menu.optionLines.size(), 2u);
    EXPECT_EQ(menuClone->optionLines[0], menu.optionLines[0]);
    EXPECT_EQ(menuClone->parent, menu.parent);
}

class DialogInputsTest : public EngineTest::WorldFixture {};

TEST_F(DialogInputsTest, TheInputsAddUpAndAPieceThatIsNoNumberIsAnErrorCountingNothing) {
    struct Case {
        std::optional<std::string> inputs;
        int total;
        bool error;
    };
    // A bad piece adds nothing and the others still count: "1,x,3" is 1 + 3 = 4 with an error. An
    // absent text is 0 without an error, but an empty one is a single bad piece.
    const std::vector<Case> cases{
        {"1,2,3", 6, false}, {" 4 , 5", 9, false}, {"7", 7, false}, {"-2,5", 3, false},
        {std::nullopt, 0, false}, {"1,x,3", 4, true}, {"", 0, true}, {"2,,2", 4, true},
    };
    for (const auto& c : cases) {
        Dialog dialog;
        dialog.inputs = c.inputs;
        // Taken anew for each case, since the log goes on counting through the loop.
        const int errorsBefore = world().log().errorCount();
        EXPECT_EQ(dialog.GetTotalInputs(), c.total) << c.inputs.value_or("(none)");
        EXPECT_EQ(world().log().errorCount() > errorsBefore, c.error) << c.inputs.value_or("(none)");
        EXPECT_EQ(dialog.IsItInput(), c.inputs.has_value());
    }
}

}  // namespace
