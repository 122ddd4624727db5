/*
 * Feeds JSON texts straight to the dialog parser and checks the records it builds and the errors
 * it throws. Two tables drive the tests: one pairs a text with a lambda that looks into the
 * resulting Script, the other pairs a text with the message its AssetError must carry. Each case
 * is parsed on its own, so the cases do not depend on their order, and an AssetError in one does
 * not stop those after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/AssetError.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "tests/Engine/WorldFixture.h"

namespace {

using EngineTest::Contains;

// Only a name for the error messages: the parser is given the text itself.
constexpr const char* kFile = "en/oilstation_dialogs.json";

Script Parse(const std::string& text) { return LocalizationManager::ParseAllDialogs(text, kFile); }

struct ReadCase {
    const char* name;
    std::string json;
    // A failed ASSERT leaves only the lambda. A wrong size therefore skips the rest of its own
    // case before an index runs out of range, and the loop goes on.
    std::function<void(const Script&)> check;
};

TEST(DialogScriptParse, ReadsEveryFormTheFilesUse) {
    const std::vector<ReadCase> cases{
        {"a single line object is a list of one",
         R"({"shout": [{"@key": "a", "line": {"@value": "only"}}]})",
         [](const Script& s) {
             ASSERT_EQ(s.shouts.size(), 1u);
             ASSERT_EQ(s.shouts[0]->lines.size(), 1u);
             EXPECT_EQ(s.shouts[0]->lines[0]->value, "only");
         }},
        {"an array of lines keeps its order",
         R"({"shout": [], "dialog": [{"@key": "d", "line": [{"@value": "1"}, {"@value": "2"}, {"@value": "3"}]}]})",
         [](const Script& s) {
             // The empty "shout" list in this text is needed: it is the one top-level key that
             // must be present, while "dialog" and "optionDialog" may be left out.
             ASSERT_EQ(s.dialogs.size(), 1u);
             ASSERT_EQ(s.dialogs[0]->lines.size(), 3u);
             EXPECT_EQ(s.dialogs[0]->lines[2]->value, "3");
             EXPECT_TRUE(s.shouts.empty());
         }},
        {"a single option dialog is a list of one",
         R"({"shout": [], "optionDialog": {"@key": "m", "@byeKey": "m.bye", "@parent": "root",
             "optionLine": [{"@dialogKey": "d1", "@value": "Ask", "@loop": "true"}, {"@value": "Leave"}]}})",
         [](const Script& s) {
             // "optionDialog" may be one object or an array. "shout" and "dialog" must be arrays,
             // as the faults below show, and so must "optionLine".
             ASSERT_EQ(s.optionDialogs.size(), 1u);
             const auto& m = *s.optionDialogs[0];
             EXPECT_EQ(m.key, "m");
             EXPECT_EQ(m.byeKey, "m.bye");
             EXPECT_EQ(m.parent, "root");
             ASSERT_EQ(m.optionLines.size(), 2u);
             EXPECT_EQ(m.optionLines[0]->dialogKey, "d1");
             EXPECT_EQ(m.optionLines[0]->loop, "true");
             // The second choice lacks both attributes, and they differ: dialogKey stays unset,
             // while loop gets a value.
             EXPECT_FALSE(m.optionLines[1]->dialogKey.has_value());
             EXPECT_EQ(m.optionLines[1]->loop, "false") << "a choice without @loop reads \"false\"";
         }},
        {"an array of option dialogs keeps its order",
         R"({"shout": [], "optionDialog": [{"@key": "m1", "optionLine": []}, {"@key": "m2", "optionLine": []}]})",
         [](const Script& s) {
             // An empty "optionLine" list is accepted; only a missing one is an error.
             ASSERT_EQ(s.optionDialogs.size(), 2u);
             EXPECT_EQ(s.optionDialogs[1]->key, "m2");
         }},
        {"every attribute of a dialog and a line",
         R"({"shout": [], "dialog": [{"@key": "k", "@color": "#FF8800", "@method": "Room:Begin", "@inputs": "1,2",
             "@onSubmit": "go", "@byeKey": "k.bye", "line": {"@value": "v", "@voice": ["a", "b"], "@actor": "You",
             "@optionDialogKey": "o", "@trigger": "Room:Do", "@forceTime": "True", "@time": "3", "@close": "True",
             "@key": "lk", "@animate": "yes", "@color": "00FF00"}}]})",
         [](const Script& s) {
             // at() throws std::out_of_range on an empty list. The loop below does not catch that
             // type, so a missing record ends the whole test.
             const Dialog& d = *s.dialogs.at(0);
             EXPECT_EQ(d.key, "k");
             // Colours are kept as written, with the "#" here and without it on the line below.
             EXPECT_EQ(d.color, "#FF8800");
             EXPECT_EQ(d.method, "Room:Begin");
             EXPECT_EQ(d.inputs, "1,2");
             EXPECT_EQ(d.onSubmit, "go");
             EXPECT_EQ(d.byeKey, "k.bye");
             const Line& l = *d.lines.at(0);
             EXPECT_EQ(l.voices, (std::vector<std::string>{"a", "b"}));
             EXPECT_EQ(l.actor, "You");
             EXPECT_EQ(l.optionDialogKey, "o");
             EXPECT_EQ(l.trigger, "Room:Do");
             EXPECT_TRUE(l.forceTime) << "\"True\" is true in any letter case";
             EXPECT_EQ(l.time, "3");
             // The parser turns @forceTime into a bool but keeps @close as text, which is compared
             // exactly later, so the same "True" counts for one and not for the other.
             EXPECT_FALSE(l.IsCloseable()) << "but \"True\" does not close";
             EXPECT_EQ(l.key, "lk");
             EXPECT_EQ(l.animate, "yes");
             EXPECT_EQ(l.color, "00FF00");
             EXPECT_FALSE(l.parameters.has_value()) << "the loader never sets format arguments";
         }},
        {"absent attributes stay absent and unknown keys are ignored",
         R"({"shout": [{"line": {"extra": 1}, "note": "x"}], "comment": "ignored"})",
         [](const Script& s) {
             // A line without any known attribute is still a line. Its texts are unset, which
             // differs from being empty.
             const Line& l = *s.shouts.at(0)->lines.at(0);
             EXPECT_FALSE(s.shouts[0]->key.has_value());
             EXPECT_FALSE(l.value.has_value());
             EXPECT_FALSE(l.actor.has_value()) << "a control line";
             EXPECT_FALSE(l.close.has_value());
             EXPECT_FALSE(l.forceTime);
             EXPECT_TRUE(l.voices.empty());
         }},
        {"a voice given as one text gives no voices",
         R"({"shout": [{"@key": "a", "line": {"@value": "v", "@voice": "vo_one"}}]})",
         [](const Script& s) { EXPECT_TRUE(s.shouts.at(0)->lines.at(0)->voices.empty()); }},
        {"a forced time of false in capitals",
         R"({"shout": [{"line": {"@forceTime": "FALSE"}}]})",
         [](const Script& s) { EXPECT_FALSE(s.shouts.at(0)->lines.at(0)->forceTime); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing and checking share the try, so an AssetError fails this case with the parser's
        // own message.
        try {
            c.check(Parse(c.json));
        } catch (const Engine::AssetError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// A text that must be refused, with the error it has to give.
struct FaultCase {
    const char* name;
    std::string json;
    std::string message;  // the whole message: the file, the place and what is wrong
};

TEST(DialogScriptParse, AMalformedFileIsAnErrorNamingTheFileAndThePlace) {
    // After the file name comes a line and column for text that is not JSON, or a path into the
    // document for content of the wrong shape.
    const std::string f = std::string(kFile) + ": ";
    // Columns count from 1: the cut-off text has 11 characters, so its fault is at column 12, just
    // past the end, and 1e400 begins at column 28. Places in a path count from 0, so
    // /shout/0/line/1 is the second line of the first shout. A single object has no index, as in
    // /optionDialog/optionLine.
    const std::vector<FaultCase> cases{
        {"not JSON", R"({"shout": [)", f + "line 1 column 12"},
        {"empty text", "", f + "line 1 column 1"},
        {"a number beyond double range", R"({"shout": [{"line": {"@x": 1e400}}]})", f + "line 1 column 28: malformed JSON"},
        {"not an object", R"([1, 2])", f + "must be an object"},
        {"no shouts", R"({"dialog": []})", f + "missing \"shout\""},
        {"shouts not a list", R"({"shout": {"line": {}}})", f + "/shout: must be an array"},
        {"a shout without lines", R"({"shout": [{"@key": "a"}]})", f + "/shout/0: missing \"line\""},
        {"a dialog without lines", R"({"shout": [], "dialog": [{"@key": "d", "line": []}, {"@key": "e"}]})",
         f + "/dialog/1: missing \"line\""},
        {"a dialog that is no object", R"({"shout": [], "dialog": ["d"]})", f + "/dialog/0: must be an object"},
        {"dialogs not a list", R"({"shout": [], "dialog": {"line": {}}})", f + "/dialog: must be an array"},
        {"a line that is no object", R"({"shout": [{"line": [{}, 3]}]})", f + "/shout/0/line/1: must be an object"},
        {"a single choice not in a list", R"({"shout": [], "optionDialog": {"optionLine": {"@value": "x"}}})",
         f + "/optionDialog/optionLine: must be an array"},
        {"a menu without choices", R"({"shout": [], "optionDialog": [{"@key": "m", "optionLine": []}, {"@key": "n"}]})",
         f + "/optionDialog/1: missing \"optionLine\""},
        {"an attribute that is no text", R"({"shout": [{"line": {"@value": 12}}]})",
         f + "/shout/0/line/@value: must be a text"},
        {"a voice that is no text", R"({"shout": [{"line": {"@voice": ["a", 2]}}]})",
         f + "/shout/0/line/@voice/1: must be a text"},
        {"a forced time that is no bool", R"({"shout": [{"line": {"@forceTime": "yes"}}]})",
         f + "/shout/0/line/@forceTime: must be \"true\" or \"false\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Parse(c.json);
            // Reached only if Parse returned, that is, if it accepted a text it had to refuse.
            ADD_FAILURE() << "parsed";
        } catch (const Engine::AssetError& e) {
            EXPECT_TRUE(Contains(e.what(), c.message));
            // Contains finds the message anywhere in the text; this adds that the file name stands
            // at its very start.
            EXPECT_EQ(std::string(e.what()).rfind(kFile, 0), 0u) << e.what();
        }
    }
}

}  // namespace
