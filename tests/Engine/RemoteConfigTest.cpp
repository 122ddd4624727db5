/*
 * Checks when remote values become visible and how they are converted when read. Each test writes
 * a JSON file, calls Fetch to take it in and Activate to put it in force, then reads values back
 * through the interface and counts what was logged. Values pass from the defaults to the fetched
 * set to the active set, and reads see only the defaults and the active set. The fixture's helpers
 * step one frame after each request, because answers come during a frame and not inside the call.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Services/IRemoteConfig.h"
#include "Engine/Services/LocalRemoteConfig.h"
#include "Engine/Services/Services.h"
#include "WorldFixture.h"

namespace {

using Engine::IRemoteConfig;
using Status = IRemoteConfig::FetchStatus;

// The local remote configuration with the game's kind of defaults, and helpers that write its file
// and run a fetch and an activation to their completions.
class RemoteConfigTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // One default of each kind a value can have: integer, boolean, text and floating point.
        // The explicit int64_t and std::string fix the stored type, where a bare literal would be
        // an int or a char pointer.
        config().SetDefaults({{"AdsTimeScenes", int64_t{240}},
                              {"WithCollectables", true},
                              {"BankDate", std::string("2022-10-07 15:00:00")},
                              {"Ratio", 0.25}});
    }
    IRemoteConfig& config() { return Engine::Services::RemoteConfig(); }
    std::string FilePath() const { return dataDir() + "/remote_config.json"; }
    void WriteRemote(const std::string& json) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // a fetch that follows reads the complete text. Truncating drops what an earlier, longer
        // file would leave behind.
        std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << json;
    }
    // Returns an empty optional when no answer came within the one frame, which compares unequal
    // to every status. The default lifetime of 0 makes the fetch read the file again instead of
    // reusing the last result.
    std::optional<Status> Fetch(double cacheLifetime = 0.0) {
        std::optional<Status> status;
        // The callback writes to a local through a reference, so it has to run during the Step
        // below, before this method returns.
        config().Fetch(cacheLifetime, [&](Status s) { status = s; });
        EXPECT_FALSE(status) << "the fetch completes in the frame, not inside the request";
        Step();
        return status;
    }
    std::optional<bool> Activate() {
        std::optional<bool> changed;
        // Three outcomes can be told apart: true for changed values, false for no change, and
        // empty for no answer.
        config().Activate([&](bool c) { changed = c; });
        Step();
        return changed;
    }
};

TEST_F(RemoteConfigTest, ReadsAnswerTheDefaultsUntilFetchedValuesAreActivated) {
    WriteRemote(R"({"AdsTimeScenes": 120, "WithCollectables": false, "Extra": "new"})");
    // Run twice, before the fetch and between the fetch and the activation, so that a fetch which
    // leaks its values early is caught. The text reads also pin how defaults of other kinds print:
    // 240 as "240" and true as "true".
    auto expectDefaults = [&] {
        EXPECT_EQ(config().GetInt64("AdsTimeScenes"), 240);
        EXPECT_TRUE(config().GetBool("WithCollectables"));
        EXPECT_EQ(config().GetString("BankDate"), "2022-10-07 15:00:00");
        EXPECT_EQ(config().GetString("AdsTimeScenes"), "240");
        EXPECT_EQ(config().GetString("WithCollectables"), "true");
        EXPECT_DOUBLE_EQ(config().GetDouble("Ratio"), 0.25);
    };
    expectDefaults();
    EXPECT_EQ(Fetch(), Status::Succeeded);
    expectDefaults();  // fetched, not active yet

    EXPECT_EQ(Activate(), true);
    EXPECT_EQ(config().GetInt64("AdsTimeScenes"), 120);
    EXPECT_FALSE(config().GetBool("WithCollectables"));
    EXPECT_EQ(config().GetString("Extra"), "new");
    EXPECT_EQ(config().GetString("BankDate"), "2022-10-07 15:00:00") << "a key the file leaves out keeps its default";
    EXPECT_EQ(Activate(), false) << "activating the same values again changes nothing";
    EXPECT_EQ(world().log().errorCount() + world().log().warningCount(), 0) << ErrorText();
}

// One remote text with the result expected from each typed read. A text that does not fit the type
// still has a defined result, such as false, 0 or 0.0, and the misfit shows in the warning count.
struct ReadCase {
    const char* text;
    bool asBool;
    int64_t asInt;
    double asDouble;
    // For "YES" the boolean read fits and the two number reads warn, which makes 2. For "-7" both
    // number reads fit and the boolean one warns, which makes 1. For "maybe" none fits, which
    // makes 3.
    int warnings;  // of the three reads
};

TEST_F(RemoteConfigTest, TypedReadsConvertTheRemoteTextAndWarnOfTextThatIsNotOfTheType) {
    // Serves two rows: the largest integer that reads back exactly, and 1e30, which is beyond the
    // range and has to stop at this limit instead of wrapping. Fractions are cut toward zero, so
    // 3.9 gives 3 and -3.9 gives -3.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const std::vector<ReadCase> cases = {
        {"true", true, 0, 0.0, 2},
        {"YES", true, 0, 0.0, 2},
        {"off", false, 0, 0.0, 2},
        {"", false, 0, 0.0, 2},
        {"1", true, 1, 1.0, 0},
        {"0", false, 0, 0.0, 0},
        {"-7", false, -7, -7.0, 1},
        {"9223372036854775807", false, kMax, 9223372036854775807.0, 1},
        {"3.9", false, 3, 3.9, 1},
        {"-3.9", false, -3, -3.9, 1},
        {"1e30", false, kMax, 1e30, 1},
        {"maybe", false, 0, 0.0, 3},
        {"12abc", false, 0, 0.0, 3},
        {"nan", false, 0, 0.0, 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // Going through the JSON library quotes the text, so even "1" and "true" arrive as strings
        // and the typed reads have to convert them.
        WriteRemote(nlohmann::json({{"Value", c.text}}).dump());
        ASSERT_EQ(Fetch(), Status::Succeeded);
        Activate();
        // Taken after the fetch and activation so that only the reads below count. GetString lies
        // inside the window too, so it must add no warning.
        const int before = world().log().warningCount();
        EXPECT_EQ(config().GetString("Value"), c.text);
        EXPECT_EQ(config().GetBool("Value"), c.asBool);
        EXPECT_EQ(config().GetInt64("Value"), c.asInt);
        EXPECT_DOUBLE_EQ(config().GetDouble("Value"), c.asDouble);
        EXPECT_EQ(world().log().warningCount() - before, c.warnings);
    }
}

TEST_F(RemoteConfigTest, AMalformedFileFailsTheFetchLoggedAndTheValuesStayAsTheyWere) {
    // The active 120 differs from the default 240 and from the 60 in the broken files. A later
    // read therefore tells whether the value was kept, reset to its default or wrongly replaced.
    WriteRemote(R"({"AdsTimeScenes": 120})");
    Fetch();
    Activate();
    ASSERT_EQ(config().GetInt64("AdsTimeScenes"), 120);

    // The last two are valid JSON but their root is not an object, so parsing alone does not
    // decide whether a file is accepted.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"not JSON", R"({"AdsTimeScenes": 60,)"},
        {"empty", ""},
        {"a list", R"([{"AdsTimeScenes": 60}])"},
        {"a number", "60"},
    };
    for (auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        WriteRemote(text);
        const int errors = world().log().errorCount();
        EXPECT_EQ(Fetch(), Status::Failed);
        // A failed fetch leaves nothing new to activate, so the answer is false and the error
        // count below rises by one only.
        EXPECT_EQ(Activate(), false);
        EXPECT_EQ(config().GetInt64("AdsTimeScenes"), 120);
        EXPECT_EQ(world().log().errorCount(), errors + 1);
        EXPECT_TRUE(EngineTest::Contains(ErrorText(), FilePath()));
    }
}

TEST_F(RemoteConfigTest, ValuesOfAnotherKindAreLeftOutAndTheRestApplies) {
    WriteRemote(R"({"AdsTimeScenes": [1, 2], "WithCollectables": null, "BankDate": "2023-01-01 00:00:00"})");
    EXPECT_EQ(Fetch(), Status::Succeeded);
    Activate();
    EXPECT_EQ(config().GetInt64("AdsTimeScenes"), 240);
    EXPECT_TRUE(config().GetBool("WithCollectables"));
    EXPECT_EQ(config().GetString("BankDate"), "2023-01-01 00:00:00");
    // One error for the list and one for the null, while the fetch as a whole still succeeds and
    // the third key applies.
    EXPECT_EQ(world().log().errorCount(), 2);
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "/AdsTimeScenes: a value must be a text, a number or a boolean"));
}

TEST_F(RemoteConfigTest, ACacheLifetimeOfZeroFetchesAfreshEveryTimeALongerOneKeepsTheLastFetch) {
    WriteRemote(R"({"AdsTimeScenes": 100})");
    // Nothing has been fetched before, so even with a lifetime of 60 seconds this one reads the
    // file.
    Fetch(60);
    Activate();
    ASSERT_EQ(config().GetInt64("AdsTimeScenes"), 100);

    WriteRemote(R"({"AdsTimeScenes": 200})");
    // Succeeds without taking in the new file: the fetch of 100 is still young enough to answer.
    EXPECT_EQ(Fetch(60), Status::Succeeded);
    Activate();
    EXPECT_EQ(config().GetInt64("AdsTimeScenes"), 100) << "within its lifetime the last fetch stands";
    EXPECT_EQ(Fetch(0), Status::Succeeded);
    Activate();
    EXPECT_EQ(config().GetInt64("AdsTimeScenes"), 200);

    WriteRemote(R"({"AdsTimeScenes": 300})");
    // The last real fetch was the one with lifetime 0 just above, so 61 seconds puts it past the
    // 60 allowed below.
    RunSeconds(61);
    Fetch(60);
    Activate();
    EXPECT_EQ(config().GetInt64("AdsTimeScenes"), 300) << "an expired fetch is made again";
}

TEST_F(RemoteConfigTest, AnUnknownKeyIsALoggedMissAndReadsAsNothing) {
    EXPECT_EQ(config().GetString("NoSuchKey"), "");
    EXPECT_FALSE(config().GetBool("NoSuchKey"));
    EXPECT_EQ(config().GetInt64("NoSuchKey"), 0);
    // Every one of the three reads counts as a miss, yet the key is entered only once in the
    // collection of misses.
    EXPECT_EQ(world().log().missCount(), 3);
    EXPECT_EQ(world().log().misses().count("remote config key NoSuchKey"), 1u);
}

}  // namespace
