#include <gtest/gtest.h>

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

std::string Nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The message of the AssetError that parsing `text` as `file` throws; "" when it parses.
std::string ParseError(const std::string& text, const std::string& file = "Assets/x.json") {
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
    changed[changed.rfind('b')] = 'c';
    EXPECT_EQ(JsonFile::ParseShared(changed, "Assets/one.json")->at("items")[0]["value"], "c") << "a changed text is parsed anew";

    // A malformed text fails every time, naming the file it was read as.
    const std::string broken = text.substr(0, text.size() - 1);
    EXPECT_TRUE(Contains(ParseError(broken, "Assets/one.json"), "Assets/one.json: line 1"));
    EXPECT_TRUE(Contains(ParseError(broken, "Assets/two.json"), "Assets/two.json: line 1"));
}

TEST(JsonFile, DepthIsCountedAcrossPiecesAsOverTheWhole) {
    const std::string text = R"([{"a": "x\"[[["}, [[[]]]])";
    for (int limit : {3, 4}) {
        SCOPED_TRACE(limit);
        JsonDepth whole(limit);
        const bool wholeFits = whole.Feed(text);
        JsonDepth pieces(limit);
        bool piecesFit = true;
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
