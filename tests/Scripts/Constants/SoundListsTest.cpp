/*
 * Checks the sound effect and music lists against their enumerations and against the manifest of
 * clip files. The first tests cover positions, distinct names and conversion in both directions.
 * The others read the manifest from the assets directory and require exactly one entry with a
 * plausible length for each name. An enumerator's value is its index in the name table, so
 * inserting a name in the middle shifts the ones behind it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "Scripts/Singletons/MusicFx.h"
#include "Scripts/Singletons/SoundFx.h"
#include "tests/Scripts/Constants/ConstantNamesTestSupport.h"

using ConstantsTest::AllDistinct;

TEST(SoundLists, CountsAndPositions) {
    EXPECT_EQ(SoundFxNames.size(), 204u);
    EXPECT_EQ(MusicFxNames.size(), 67u);
    EXPECT_EQ(static_cast<int>(SoundFx::None), 0);
    // The last value is one less than the 204 names, because None takes position 0 and counts as a
    // name.
    EXPECT_EQ(static_cast<int>(SoundFx::CollectibleFound), 203);
    EXPECT_EQ(static_cast<int>(MusicFx::MainMenu), 0);
    EXPECT_EQ(static_cast<int>(MusicFx::MissionContentSwamp), 40);  // the briefing's fallback track
    EXPECT_EQ(static_cast<int>(MusicFx::AmbientOcean), 66);
    EXPECT_STREQ(ClipName(SoundFx::Footsteps), "Footsteps");
    EXPECT_STREQ(ClipName(MusicFx::Success_2), "Success_2");
}

TEST(SoundLists, NamesAreDistinctAndNoNameIsInBothLists) {
    EXPECT_TRUE(AllDistinct(SoundFxNames));
    EXPECT_TRUE(AllDistinct(MusicFxNames));
    std::set<std::string> effects(SoundFxNames.begin(), SoundFxNames.end());
    // Separate from the checks above, which look inside one list at a time and would miss a name
    // used in both.
    for (const char* track : MusicFxNames) EXPECT_EQ(effects.count(track), 0u) << track;
}

TEST(SoundLists, NamesAndValuesConvertBothWays) {
    for (size_t i = 0; i < SoundFxNames.size(); ++i)
        EXPECT_EQ(SoundFxNamed(SoundFxNames[i]), static_cast<SoundFx>(i)) << SoundFxNames[i];
    for (size_t i = 0; i < MusicFxNames.size(); ++i)
        EXPECT_EQ(MusicFxNamed(MusicFxNames[i]), static_cast<MusicFx>(i)) << MusicFxNames[i];
    // Exact and case-sensitive; each list knows only its own names.
    for (const char* name : {"footsteps", "Footsteps ", "", "MainMenu"}) EXPECT_FALSE(SoundFxNamed(name)) << name;
    EXPECT_FALSE(MusicFxNamed("Footsteps"));
    // A value outside the enumeration has no clip name rather than reading past the table.
    EXPECT_STREQ(ClipName(static_cast<SoundFx>(204)), "");
    // Covers the low end; 204 and 67 are the first values past the end of their tables.
    EXPECT_STREQ(ClipName(static_cast<SoundFx>(-1)), "");
    EXPECT_STREQ(ClipName(static_cast<MusicFx>(67)), "");
}

namespace {

struct Manifest {
    std::map<std::string, double> lengths;
    std::map<std::string, int> keyCounts;  // a key written twice would be lost in `lengths`
};

// Reads the file in two ways at once: the parser's callback counts the keys as they are written,
// and the finished object supplies the lengths. An unreadable file leaves an empty text, on which
// parse throws, so the tests fail rather than run on an empty manifest.
Manifest ReadManifest() {
    Manifest m;
    std::ifstream in(PALEHARBOR_ASSETS_DIR "/Audio/clips.json");
    std::stringstream text;
    text << in.rdbuf();
    // Keys of the "clips" object sit at depth 2 of the parse.
    auto json = nlohmann::json::parse(text.str(), [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& key) {
        if (event == nlohmann::json::parse_event_t::key && depth == 2) ++m.keyCounts[key.get<std::string>()];
        // Returning true keeps the element; false would drop it from the parsed object.
        return true;
    });
    for (auto& [resource, length] : json.at("clips").items()) {
        EXPECT_TRUE(length.is_number()) << resource;
        // An entry that is not a number stays out of lengths but remains in keyCounts, so it is
        // reported as bad and still counted as listed.
        if (length.is_number()) m.lengths[resource] = length.get<double>();
    }
    return m;
}

}  // namespace

class ClipManifest : public ::testing::Test {
protected:
    // Read afresh for each test, since the framework builds a new fixture object every time.
    const Manifest manifest_ = ReadManifest();

    double Length(const std::string& resource) const {
        auto found = manifest_.lengths.find(resource);
        // The -1 lies below each lower bound used in these tests, so a clip that is not listed
        // fails the comparison without a check of its own.
        return found == manifest_.lengths.end() ? -1 : found->second;
    }
};

TEST_F(ClipManifest, ListsEveryEffectAndTrackOnceAndNothingElse) {
    std::set<std::string> expected;
    for (const char* n : SoundFxNames) expected.insert(std::string("Sfx/") + n);
    for (const char* n : MusicFxNames) expected.insert(std::string("Mfx/") + n);
    for (const std::string& resource : expected) EXPECT_GT(Length(resource), 0.0) << resource << " missing or not positive";
    // Walks the counts, not the lengths, so that entries written twice or without a number are
    // seen as well.
    for (const auto& [resource, count] : manifest_.keyCounts) {
        EXPECT_EQ(expected.count(resource), 1u) << resource << " is no SoundFx or MusicFx clip";
        EXPECT_EQ(count, 1) << resource;
    }
    // 204 effects and 67 tracks, with the effect at position 0 included.
    EXPECT_EQ(manifest_.keyCounts.size(), 271u);
}

TEST_F(ClipManifest, LengthsFitWhatEachClipIs) {
    struct Range {
        const char* resource;
        double low, high;
    };
    const Range ranges[] = {
        {"Sfx/ButtonClick", 0.1, 0.3},   {"Sfx/MouseOver", 0.05, 0.2},   {"Sfx/PoliceSiren1", 3, 6},
        {"Mfx/MainMenu", 90, 180},       {"Mfx/Thriller1", 90, 180},     {"Mfx/Progress", 90, 180},
        {"Mfx/LoopBirds", 10, 30},       {"Mfx/AmbientCasino", 10, 30},  {"Mfx/Sequence1_1", 20, 60},
        {"Mfx/MissionContentBank", 20, 60}, {"Mfx/MissionSuccessCruise", 20, 60},
        // The theatre band's routine runs 96.1 s into the song before it ends; the song outlasts it.
        {"Mfx/TheatreSong", 96.1, 180},
    };
    for (const Range& r : ranges) {
        double length = Length(r.resource);
        EXPECT_GE(length, r.low) << r.resource;
        EXPECT_LE(length, r.high) << r.resource;
    }
    // The ranges above cover only a sample; this ceiling holds for the whole manifest.
    for (const auto& [resource, length] : manifest_.lengths) EXPECT_LE(length, 180.0) << resource;
}
