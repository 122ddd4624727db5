/*
 * Checks how JSON text and files become documents: which error malformed or too deeply nested text
 * gives, when a parsed document is shared, and how nesting is counted. Most error checks go
 * through ParseError, which turns a thrown AssetError into its message so that file name, line and
 * column can be compared. The sharing tests compare the returned pointers, so equality there means
 * the same document and not just equal content. The last test takes the same depth limit through
 * ObjectFile, for a scene and for a template.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/AssetError.h"
#include "Engine/JsonDepth.h"
#include "Engine/JsonFile.h"
#include "Engine/ObjectFile.h"
#include "WorldFixture.h"

namespace {

using Engine::AssetError;
using Engine::JsonDepth;
using Engine::JsonFile;
using EngineTest::Contains;

// Nested(2) gives "[[]]": balanced and valid, so depth is the one thing a parser can object to.
std::string Nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The message of the AssetError that parsing `text` as `file` throws; "" when it parses.
std::string ParseError(const std::string& text, const std::string& file = "Assets/x.json") {
    // Other exception types are not caught here, so a parser error that was not turned into an
    // AssetError fails the calling test instead of passing as a message.
    try {
        JsonFile::Parse(text, file);
    } catch (const AssetError& e) {
        return e.what();
    }
    return "";
}

TEST(JsonFile, EveryJsonErrorIsTheFilesAssetErrorWithItsPlace) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // Columns count from 1 and name the start of the offending token: in {"a": 1e400} the number
    // begins at column 7. Text cut short is reported one past its end, so seven characters give
    // column 8. For the nested case, column 257 is the first bracket beyond 256 open ones.
    const std::vector<Case> cases{
        {"a number beyond double range", R"({"a": 1e400})", "Assets/x.json: line 1 column 7: malformed JSON"},
        {"a negative one, on a later line", "[1,\n -1e400]", "Assets/x.json: line 2 column 2: malformed JSON"},
        {"nesting beyond the limit", Nested(100000), "Assets/x.json: line 1 column 257: malformed JSON: nested deeper"},
        {"text cut short", R"({"a": [)", "Assets/x.json: line 1 column 8: malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Contains(ParseError(c.text), c.message)) << ParseError(c.text);
    }
    EXPECT_EQ(ParseError(Nested(JsonDepth::kLimit)), "") << "the limit itself is fine";
    EXPECT_EQ(ParseError(R"(["[[[[[[", {"a": "]]]}\"[["}])"), "") << "brackets inside texts do not count";
}

TEST(JsonFile, ATextParsedOnceIsSharedAndOnlyASoundTextIsKept) {
    // Long enough to be kept; the same text under another name is the same document.
    const std::string text = R"({"items": [)" + std::string(2000, ' ') + R"({"key": "a", "value": "b"}]})";
    const auto first = JsonFile::ParseShared(text, "Assets/one.json");
    EXPECT_EQ(JsonFile::ParseShared(text, "Assets/two.json"), first);
    EXPECT_EQ(JsonFile::Parse(text, "Assets/one.json"), *first);

    std::string changed = text;
    // The last 'b' in the text is the value "b", so one character differs while the length stays
    // the same.
    changed[changed.rfind('b')] = 'c';
    EXPECT_EQ(JsonFile::ParseShared(changed, "Assets/one.json")->at("items")[0]["value"], "c") << "a changed text is parsed anew";

    // A malformed text fails every time, naming the file it was read as.
    const std::string broken = text.substr(0, text.size() - 1);
    EXPECT_TRUE(Contains(ParseError(broken, "Assets/one.json"), "Assets/one.json: line 1"));
    EXPECT_TRUE(Contains(ParseError(broken, "Assets/two.json"), "Assets/two.json: line 1"));
}

// A file kept after its first read is read again once it changes, and only then.
TEST(JsonFile, AFileReadBeforeIsHandedOutAgainUntilItChangesAndNoFileIsNull) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("jsonfile-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "table.json").string();
    auto write = [&](const std::string& text, int secondsAgo) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        // The time is set explicitly because two quick writes could otherwise carry the same time
        // stamp and look like an unchanged file.
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    };
    const std::string padding(600, ' ');  // past the size below which texts are not kept
    write("{\"a\": 1}" + padding, 60);
    auto first = JsonFile::ReadSharedIfPresent(path, "table.json");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->at("a"), 1);
    EXPECT_EQ(JsonFile::ReadSharedIfPresent(path, "table.json"), first) << "unchanged: the same document";
    EXPECT_EQ(JsonFile::ReadShared(path), first);

    write("{\"a\": 2}" + padding, 30);  // the same size: only the time of change tells
    auto second = JsonFile::ReadSharedIfPresent(path, "table.json");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->at("a"), 2);

    fs::remove(path);
    EXPECT_EQ(JsonFile::ReadSharedIfPresent(path, "table.json"), nullptr);
    EXPECT_EQ(JsonFile::ReadSharedIfPresent(folder.string(), "folder"), nullptr) << "a folder is no file";
    EXPECT_THROW(JsonFile::ReadShared(path), AssetError) << "where a file is required, none is an error";
    fs::remove_all(folder);
}

TEST(JsonFile, DepthIsCountedAcrossPiecesAsOverTheWhole) {
    // The three brackets inside the string follow an escaped quote and must not count. Outside it
    // the brackets at offsets 18, 19 and 20 reach depths 2, 3 and 4, so limit 3 fails at offset 20
    // and limit 4 fits.
    const std::string text = R"([{"a": "x\"[[["}, [[[]]]])";
    for (int limit : {3, 4}) {
        SCOPED_TRACE(limit);
        JsonDepth whole(limit);
        const bool wholeFits = whole.Feed(text);
        JsonDepth pieces(limit);
        bool piecesFit = true;
        // Feed stands left of && so that it still runs after a failure; the other way round the
        // remaining characters would be skipped. With one character per call, the backslash and
        // the quote it escapes arrive separately, so the counter has to carry that state between
        // calls.
        for (char c : text) piecesFit = pieces.Feed(std::string_view(&c, 1)) && piecesFit;
        EXPECT_EQ(piecesFit, wholeFits);
        EXPECT_EQ(pieces.offset(), whole.offset());
        EXPECT_EQ(JsonDepth::FirstTooDeep(text, limit), wholeFits ? std::string::npos : whole.offset());
    }
    EXPECT_EQ(JsonDepth::FirstTooDeep(text, 3), 20u) << "the third bracket of the last list";
    EXPECT_EQ(JsonDepth::FirstTooDeep(text, 4), std::string::npos);
}

TEST(JsonFile, AScene30000LevelsDeepIsAnAssetErrorNotACrash) {
    std::string objects;
    // Each object opens two levels, its brace and its children list. In the scene, two outer
    // levels and 127 objects make 256, so the brace of the 128th object is the first one too deep.
    for (int i = 0; i < 30000; ++i) objects += R"({"name": "o", "children": [)";
    for (int i = 0; i < 30000; ++i) objects += "]}";
    const std::string scene = R"({"scene": "Deep", "objects": [)" + objects + "]}";
    const std::string tmpl = R"({"template": "Prefabs/Deep", "object": )" + objects + "}";
    for (auto [text, kind] : {std::pair{scene, Engine::ObjectFile::Kind::Scene},
                              std::pair{tmpl, Engine::ObjectFile::Kind::Template}}) {
        try {
            Engine::ObjectFile::Parse(text, "Assets/Scenes/Deep.json", kind);
            ADD_FAILURE() << "parsed";
        } catch (const AssetError& e) {
            EXPECT_TRUE(Contains(e.what(), "Assets/Scenes/Deep.json: line 1 column")) << e.what();
            EXPECT_TRUE(Contains(e.what(), "nested deeper than 256 levels")) << e.what();
        }
    }
}

}  // namespace
