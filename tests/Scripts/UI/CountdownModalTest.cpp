/*
 * Checks the countdown window's two conversions: text to a date, and a number of seconds to the
 * figures and labels on display. ParseDate is called without a window, while the figures go from
 * FiguresOf through ShowFigures into the text fields of a window created for each case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/UI/CountdownModal.h"
#include "tests/Scripts/UI/FrontEndFixture.h"

namespace {

class CountdownModalTest : public FrontEndTest::FrontEndFixture {};

TEST_F(CountdownModalTest, OnlyTheExactPatternReadsAsADate) {
    struct Case {
        std::string text;
        std::optional<std::string> read;  // as DateTime::ToString gives it
    };
    // The leap day is valid in 2024 but not in 2023. "+022" has the right length, so a check of
    // length and separators alone would let it through; the year must consist of digits.
    for (const Case& c : {Case{"2022-10-07 15:00:00", "2022-10-07 15:00:00"},
                          Case{"2024-02-29 23:59:59", "2024-02-29 23:59:59"}, Case{"2023-02-29 10:00:00", {}},
                          Case{"2022-13-01 00:00:00", {}}, Case{"2022-10-07 24:00:00", {}},
                          Case{"2022-10-07 15:60:00", {}}, Case{"2022-10-07T15:00:00", {}},
                          Case{"2022-10-7 15:00:00", {}}, Case{" 2022-10-07 15:00:00", {}},
                          Case{"2022-10-07 15:00:00Z", {}}, Case{"0000-01-01 00:00:00", {}}, Case{"", {}},
                          Case{"next week", {}}, Case{"+022-10-07 15:00:00", {}}}) {
        const auto date = CountdownModal::ParseDate(c.text);
        // A fatal assertion is needed here, since the lines below dereference c.read whenever a
        // date was read.
        ASSERT_EQ(date.has_value(), c.read.has_value()) << c.text;
        if (date) {
            EXPECT_EQ(date->ToString(), *c.read) << c.text;
        }
    }
}

TEST_F(CountdownModalTest, TheFiguresHaveTwoDigitsAndTheLabelsAreSingularAtExactlyOne) {
    struct Case {
        int64_t seconds;
        const char *days, *hours, *minutes, *secs, *dayLabel, *hourLabel, *minuteLabel, *secondLabel;
    };
    // 86400 + 60 + 30 seconds is 1 day, 0 hours, 1 minute and 30 seconds. Zero takes the plural
    // label, and 123 days keep their three digits because two is a minimum width. 86399 is the
    // last second before a full day.
    for (const Case& c : {Case{86400 + 60 + 30, "01", "00", "01", "30", "Day", "Hours", "Minute", "Seconds"},
                          Case{123 * 86400 + 3600 + 5, "123", "01", "00", "05", "Days", "Hour", "Minutes", "Seconds"},
                          Case{1, "00", "00", "00", "01", "Days", "Hours", "Minutes", "Second"},
                          Case{86399, "00", "23", "59", "59", "Days", "Hours", "Minutes", "Seconds"}}) {
        CountdownModal* modal = CountdownModal::Create();
        ASSERT_TRUE(modal);
        modal->ShowFigures(CountdownModal::FiguresOf(c.seconds));
        EXPECT_EQ(modal->days->text, c.days) << c.seconds;
        EXPECT_EQ(modal->hours->text, c.hours) << c.seconds;
        EXPECT_EQ(modal->minutes->text, c.minutes) << c.seconds;
        EXPECT_EQ(modal->seconds->text, c.secs) << c.seconds;
        EXPECT_EQ(modal->daysStr->text, c.dayLabel) << c.seconds;
        EXPECT_EQ(modal->hoursStr->text, c.hourLabel) << c.seconds;
        EXPECT_EQ(modal->minutesStr->text, c.minuteLabel) << c.seconds;
        EXPECT_EQ(modal->secondsStr->text, c.secondLabel) << c.seconds;
        modal->Close();
        modal->Close();  // a second close does nothing
        // Lets the closed window go before the next case creates its own.
        Step();
    }
}

}  // namespace
