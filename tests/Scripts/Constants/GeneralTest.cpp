/*
 * Pins the literal values of shared constants: tuning numbers, defaults for remote parameters,
 * date strings, achievement ids and server keys. The tests share no state and can run in any
 * order. A deliberate change of a constant therefore has to be repeated here, and for the listed
 * names the count has to follow too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "Scripts/Constants/GamesServicesIds.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/RedisKeys.h"
#include "Scripts/Constants/RemoteConfigParams.h"
#include "tests/Scripts/Constants/ConstantNamesTestSupport.h"

using ConstantsTest::AllDistinct;
using ConstantsTest::Texts;

TEST(General, TuningDefaults) {
    EXPECT_EQ(General::InitCoins, 10);
    EXPECT_EQ(General::RewardedAdCoins, 1);
    EXPECT_EQ(General::MissionCoins, 15);
    EXPECT_EQ(General::ItemHintCost, 1);
    EXPECT_EQ(General::EmailCodeTimeout, 10);
    EXPECT_FLOAT_EQ(General::FadeSpeed, 0.5f);
    EXPECT_FLOAT_EQ(General::Speed, 0.35f);
    EXPECT_FLOAT_EQ(General::CricketsVolume, 0.2f);
    EXPECT_STREQ(General::DefaultLanguage, "en");
    EXPECT_STREQ(General::IngameMissionModal, "IngameMissionModal");
}

TEST(General, RemoteDefaultsAreNamedLikeTheirParameters) {
    const auto params = Texts(RemoteConfigParams::All);
    // Compares by text: params holds std::string copies, so equal characters match even where the
    // pointers differ.
    auto declared = [&](const char* name) { return std::find(params.begin(), params.end(), name) != params.end(); };
    struct Default {
        const char* name;
        int value, expected;
    };
    // A row ties a parameter's name to the constant that serves as its default, so a name missing
    // from the list and a changed value fail separately, both labelled with the name.
    for (const Default& d : {Default{RemoteConfigParams::AdsTimeScenes, General::AdsTimeScenes, 240},
                             Default{RemoteConfigParams::AdsTimeLose, General::AdsTimeLose, 25},
                             Default{RemoteConfigParams::SceneLoaderWait, General::SceneLoaderWait, 3},
                             Default{RemoteConfigParams::SceneLoaderTimeTrigger, General::SceneLoaderTimeTrigger, 60}}) {
        EXPECT_TRUE(declared(d.name)) << d.name;
        EXPECT_EQ(d.value, d.expected) << d.name;
    }
    EXPECT_TRUE(declared("WithCollectables"));
    EXPECT_EQ(RemoteConfigParams::All.size(), 13u);
    EXPECT_TRUE(AllDistinct(RemoteConfigParams::All));
}

TEST(General, ReleaseDatesAreInTheDateTimeForm) {
    // regex_match has to consume the whole text, so a date without seconds or with a trailing
    // blank fails. It checks digits and separators, not the calendar.
    const std::regex form(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
    EXPECT_TRUE(std::regex_match(General::AmusementParkDate, form)) << General::AmusementParkDate;
    EXPECT_TRUE(std::regex_match(General::RocketryDate, form)) << General::RocketryDate;
    EXPECT_TRUE(std::regex_match(General::BankDate, form)) << General::BankDate;
    EXPECT_EQ(General::BankDate, "2022-10-07 15:00:00");
}

TEST(ServerAndPlatformNames, AchievementIdsAndServerKeys) {
    EXPECT_EQ(GamesServicesIds::All.size(), 30u);
    EXPECT_TRUE(AllDistinct(GamesServicesIds::All));
    // With a start of 0, rfind can match at index 0 only, which makes this a prefix test.
    for (const char* id : GamesServicesIds::All) EXPECT_EQ(std::string(id).rfind("achievement_", 0), 0u) << id;
    EXPECT_STREQ(RedisKeys::QueryNames, "names");
    EXPECT_STREQ(RedisKeys::UsersEmailPending, "UsersEmailPending");
}
