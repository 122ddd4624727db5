/*
 * Checks how the stored preferences are packed into one text blob, merged back into a store, and
 * sent to the cloud service. Tools::ExportPrefs turns the store into JSON text, which travels as
 * Base64 over a four-byte length and a gzip stream; Tools::ImportPrefs undoes this and merges the
 * entries. The tests drive both ends in the fixture's world and compare snapshots of the raw
 * PlayerPrefs entries to show that a refused copy leaves the store as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/PlayerPrefs.h"
#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/ZephInit.h"
#include "Zeph/Base64.h"
#include "tests/Support/FakeGamesServices.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Zeph::Base64;
using Zeph::Prefs;

// Made with the command line: printf '\x02\x00\x00\x00'; printf '{}' | gzip -n  (then base64)
constexpr const char* kEmptyExportBlob = "AgAAAB+LCAAAAAAAAAOrrgUAQ7+mowIAAAA=";

// A blob that does not decode gives an empty string, so the comparison fails instead of the test
// stopping on an empty optional.
std::string Header(const std::string& blob) { return Base64::Decode(blob).value_or("").substr(0, 4); }

class ToolsCloudTest : public ZephTest::StoreFixture {
protected:
    static std::vector<std::pair<std::string, std::string>> Storage() {
        std::vector<std::pair<std::string, std::string>> out;
        // The store's entries and its registry; what the cloud import remembers beside them is not the store.
        for (auto& k : Engine::PlayerPrefs::Keys())
            if (Prefs::IsStorageKey(k) || k == Prefs::Hash("_keys")) out.emplace_back(k, Engine::PlayerPrefs::GetString(k));
        // Sorting makes two snapshots comparable with ==, whatever order PlayerPrefs lists its
        // keys in.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ToolsCloudTest, TheBlobIsALittleEndianLengthAndAGzipStream) {
    const std::string empty = Tools::ExportPrefs();
    // The explicit size of 4 matters: built from the literal alone, the string would end at the
    // first zero byte and hold one byte.
    EXPECT_EQ(Header(empty), std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(Tools::DecompressString(empty), "{}");
    EXPECT_EQ(Tools::DecompressString(kEmptyExportBlob), "{}") << "a stream made by another gzip";

    const std::string text = "{\"k\":\"Ünï\"}";  // 11 characters, 13 bytes
    EXPECT_EQ(Header(Tools::CompressString(text)), std::string("\x0d\x00\x00\x00", 4));
    EXPECT_EQ(Tools::DecompressString(Tools::CompressString(text)), text);

    // 300000 is 0x493E0, so the prefix reads e0 93 04 00 from the low byte up. It fills three
    // bytes, which shows the byte order as the short texts cannot.
    const std::string big(300000, 'x');
    EXPECT_EQ(Header(Tools::CompressString(big)), std::string("\xe0\x93\x04\x00", 4));
    EXPECT_EQ(Tools::DecompressString(Tools::CompressString(big)), big);
}

TEST_F(ToolsCloudTest, ACopyImportedElsewhereReadsTheSameAndMerges) {
    Tools::SetPrefGlobalInt("Coins", 7);
    Tools::SetPrefBool("BarrelOpened", true);
    Tools::AddProgressPref("picked_item_IronRod", 1);
    const std::string blob = Tools::ExportPrefs();
    EXPECT_EQ(Tools::DecompressString(blob), Prefs::Export());
    // Taken before the wipe, because the last check needs the set of names the copy holds.
    const auto keys = Prefs::Keys();

    Tools::DeleteAll();
    Tools::SetPrefGlobalString("CurrentLanguage", "fr");
    // Coins is 99 here and 7 in the copy, so reading 7 afterwards shows that an imported entry
    // replaces the local one.
    Tools::SetPrefGlobalInt("Coins", 99);
    ASSERT_TRUE(Tools::ImportPrefs(blob));
    EXPECT_EQ(Tools::GetCoins(), 7);
    EXPECT_TRUE(Tools::GetPrefBool("BarrelOpened"));
    EXPECT_EQ(Tools::GetMissionPercentage("OilStation"), 12);
    EXPECT_EQ(Tools::GetPrefGlobalString("CurrentLanguage", ""), "fr") << "entries the copy does not name stay";
    auto expected = keys;
    expected.insert(Prefs::Hash("CurrentLanguage"));
    EXPECT_EQ(Prefs::Keys(), expected);
}

TEST_F(ToolsCloudTest, TheDevicesIdentityAndAnyCodeStayOutOfTheCopy) {
    Tools::SetPrefGlobalInt("Coins", 7);
    Prefs::Set(ZephInit::GetHIDKey(0), "hid", Zeph::Value("device-id"));
    Prefs::Set(ZephInit::GetHIDKey(0), "token", Zeph::Value("secret"));
    Tools::SetPrefGlobalString("EmailCode", "1234");
    Prefs::Save();
    const std::string copy = Tools::DecompressString(Tools::ExportPrefs());
    // The export names entries by hash, so the searches look for hashes. Finding Coins shows that
    // such a search can succeed; without it the two misses below would prove little.
    EXPECT_NE(copy.find(Prefs::Hash("Coins")), std::string::npos);
    EXPECT_EQ(copy.find(Prefs::Hash(ZephInit::GetHIDKey(0))), std::string::npos);
    EXPECT_EQ(copy.find(Prefs::Hash("EmailCode")), std::string::npos);
}

TEST_F(ToolsCloudTest, BadCopiesAreRejectedAndChangeNothing) {
    Tools::SetPrefGlobalInt("Coins", 7);
    auto blob = [](const std::string& header, const std::string& rest) { return Base64::Encode(header + rest); };
    // Without its first four bytes the blob is a whole gzip stream of {}, two bytes of content.
    // Prefixes of 5 and 1 therefore miss on either side, and only the length is wrong in those
    // cases.
    const std::string gzipOfBraces = Base64::Decode(kEmptyExportBlob)->substr(4);
    const std::string cases[] = {
        "",                                                             // never saved
        "this is not base64!",
        Base64::Encode("abc"),                                          // shorter than the length
        blob(std::string("\xff\xff\xff\xff", 4), gzipOfBraces),         // negative
        blob(std::string("\xff\xff\xff\x7f", 4), gzipOfBraces),         // forged: 2 GiB
        blob(std::string("\x05\x00\x00\x00", 4), gzipOfBraces),         // longer than the content
        blob(std::string("\x01\x00\x00\x00", 4), gzipOfBraces),         // shorter than the content
        blob(std::string("\x02\x00\x00\x00", 4), gzipOfBraces.substr(0, 12)),  // cut short
        blob(std::string("\x02\x00\x00\x00", 4), "not gzip at all"),
        Tools::CompressString("[1,2]"),                                 // inflates, but is no export
        Tools::CompressString(R"({"coins":"x.y"})"),
    };
    // One snapshot serves the whole loop, so a change left by an early case also fails the later
    // ones.
    const auto before = Storage();
    for (const std::string& c : cases) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(Tools::ImportPrefs(c));
        EXPECT_EQ(Storage(), before);
        // rfind at position 0 is a starts-with test; the reason after the slash differs by case
        // and is left open.
        EXPECT_EQ(Warnings().back().rfind("[PREFS] [Tools.ImportPrefs] / ", 0), 0u) << Warnings().back();
    }
    EXPECT_EQ(Tools::GetCoins(), 7);
}

TEST_F(ToolsCloudTest, SaveToCloudSendsTheCoinsAndTheExportThenSaves) {
    auto fake = std::make_unique<TestSupport::FakeGamesServices>(world());
    // The registry takes ownership on the next line, so the plain pointer is kept to inspect the
    // fake afterwards.
    auto* cloud = fake.get();
    Engine::Services::Registry().Use(std::move(fake));

    Tools::SaveToCloud();  // no coins stored: the default goes up
    EXPECT_EQ(cloud->GetCloudInt("coins"), 10);
    // The save has to be the last call, or values set after it would not be part of it.
    EXPECT_EQ(cloud->calls.back(), "SaveCloud");

    Tools::SetPrefGlobalInt("Coins", 37);
    Tools::SetPrefGlobalString("CurrentMission", "Diner");
    Tools::SaveToCloud();
    EXPECT_EQ(cloud->GetCloudInt("coins"), 37);
    // Holds only if exporting an unchanged store twice gives the same bytes.
    EXPECT_EQ(cloud->GetCloudString("prefs"), Tools::ExportPrefs());
    EXPECT_EQ(Tools::DecompressString(cloud->GetCloudString("prefs")), Zeph::Prefs::Export());
}

TEST_F(ToolsCloudTest, AHostileCopyIsRefusedAsItInflatesAndNotTriedAgainUntilAnotherArrives) {
    Tools::SetPrefGlobalInt("Coins", 7);
    const std::string good = Tools::ExportPrefs();
    // A long run of one byte packs into a small blob. This text opens with a bracket, so it can
    // never be an object; the next one opens as an object and fails on its nesting instead.
    const std::string brackets = Tools::CompressString(std::string(32 * 1024 * 1024, '['));
    const std::string deepObject = Tools::CompressString("{\"a\":" + std::string(1024 * 1024, '['));
    const auto before = Storage();

    EXPECT_FALSE(Tools::ImportPrefs(brackets));
    EXPECT_TRUE(EngineTest::Contains(Warnings().back(), "no JSON object")) << Warnings().back();
    EXPECT_FALSE(Tools::ImportPrefs(brackets));
    EXPECT_EQ(Warnings().back(), "[PREFS] [Tools.ImportPrefs] / refused before, not tried again");
    EXPECT_FALSE(Tools::ImportPrefs(deepObject));
    EXPECT_TRUE(EngineTest::Contains(Warnings().back(), "nests deeper than 256 levels")) << "another copy is tried";
    EXPECT_EQ(Storage(), before);

    RestartWorld();  // the next start
    // The refusal has to outlive the run, so it cannot be kept in memory alone.
    EXPECT_FALSE(Tools::ImportPrefs(deepObject));
    EXPECT_EQ(Warnings().back(), "[PREFS] [Tools.ImportPrefs] / refused before, not tried again");

    const std::string notAnObject = Tools::CompressString("[" + std::string(1000, ' ') + "]");
    EXPECT_FALSE(Tools::ImportPrefs(notAnObject));
    EXPECT_TRUE(EngineTest::Contains(Warnings().back(), "no JSON object"));
    // Refusals of other copies do not block a good one.
    EXPECT_TRUE(Tools::ImportPrefs(good));
    EXPECT_EQ(Tools::GetCoins(), 7);
}

}  // namespace
