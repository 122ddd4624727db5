/*
 * Runs the localization manager on small asset files that the tests write themselves, first for
 * text tables and then for a mission's dialog scripts. A lookup through Tools makes a manager when
 * there is none and afterwards keeps its table, so a new language shows only after a reload or a
 * Destroy. Reload brings in a mission's script along with the table. The tests therefore write
 * files and choose the language first, load next, and then read the records and what the world's
 * log has gathered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/AppState.h"
#include "Engine/EngineLog.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using EngineTest::Contains;

// The three bytes of the UTF-8 byte order mark. They stand before the opening brace, so a test
// that writes them also checks that the loader drops them.
constexpr const char* kBom = "\xEF\xBB\xBF";

// The entries go in as raw JSON with their commas, so a test can also pass faulty ones, such as a
// bare 7.
std::string Table(const std::string& entries) { return std::string(kBom) + R"({"items": [)" + entries + "]}"; }

class LocalizationTest : public ZephTest::StoreFixture {
protected:
    // The path must end in ".json": the last five characters are cut off whatever they are, so
    // "en/plain.json" is written as "en/plain".
    void WriteAsset(const std::string& path, const std::string& text) {
        WriteTemplate(path.substr(0, path.size() - 5), text);  // without ".json"
    }
    // Only stores the code. A manager that already has a table answers from it until the texts are
    // reloaded.
    void SetLanguage(const std::string& code) { Tools::SetPrefGlobalString(PrefsKeys::CurrentLanguage, code); }
    // Counts the errors of the whole test so far, so the stages of one test add up.
    int Errors() const { return static_cast<int>(Lines(Engine::LogType::Error).size()); }
};

// Text tables.

TEST_F(LocalizationTest, TheDeviceLanguageChoosesTheCodeAndEveryOtherOneIsEnglish) {
    // Korean and Japanese give "kr" and "jp", not the ISO codes "ko" and "ja". The code is also
    // the folder of the tables, so the two must agree. Of the three Chinese names only the
    // simplified one has a code of its own.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"French", "fr"},  {"German", "de"},   {"Italian", "it"},           {"Russian", "ru"},
        {"Spanish", "es"}, {"Korean", "kr"},   {"Portuguese", "pt"},        {"Japanese", "jp"},
        {"Turkish", "tr"}, {"Polish", "pl"},   {"ChineseSimplified", "zh"}, {"Vietnamese", "vi"},
        {"Indonesian", "id"}, {"ChineseTraditional", "en"}, {"Chinese", "en"}, {"Arabic", "en"},
        {"English", "en"}, {"Unknown", "en"},
    };
    for (auto [device, code] : cases) {
        world().app().systemLanguage = device;
        EXPECT_EQ(LocalizationManager::GetDefaultLang(), code) << device;
    }
}

TEST_F(LocalizationTest, ADeviceInRussianReadsRussianTextsWhileTheLanguageTestsStillSayEnglish) {
    WriteAsset("ru/generic_values.json", Table(R"({"key": "Loading", "value": "Загрузка"})"));
    WriteAsset("en/generic_values.json", Table(R"({"key": "Loading", "value": "Loading"})"));
    // Nothing is stored yet, so the device decides. It is set before the first lookup because that
    // lookup makes the manager and loads its table.
    world().app().systemLanguage = "Russian";
    EXPECT_EQ(Tools::GetString("Loading"), "Загрузка");
    EXPECT_EQ(LocalizationManager::currentLang(), "ru");
    EXPECT_FALSE(Tools::IsRussianLanguage()) << "the tests read the stored language, \"en\" when absent";
    SetLanguage("ru");
    EXPECT_TRUE(Tools::IsRussianLanguage());
    EXPECT_FALSE(Tools::IsVietnameseLanguage());
}

TEST_F(LocalizationTest, LookupsAreExactAndAMissingKeyShowsItselfEvenThroughTheFormatting) {
    WriteAsset("en/generic_values.json",
               Table(R"({"key": "settings", "value": "Settings"}, {"key": "Blank", "value": ""},
                        {"key": "use_in_other", "value": "Use {0} on {1}"}, {"key": "Braces", "value": "{{{0}}}"})"));
    EXPECT_EQ(Tools::GetString("Settings"), "Not found: Settings") << "keys are case-sensitive";
    EXPECT_EQ(Tools::GetString("Blank"), "") << "an empty text is a text";
    // This asks whether the key is there, not whether it has any text.
    EXPECT_TRUE(Tools::ContainsString("Blank"));
    EXPECT_FALSE(Tools::ContainsString("Settings"));
    EXPECT_EQ(Tools::GetString("use_in_other", {"Rope", "Door"}), "Use Rope on Door");
    // Read from the left, "{{" gives "{", "{0}" gives "x" and "}}" gives "}", so "{{{0}}}" becomes
    // "{x}".
    EXPECT_EQ(Tools::GetString("Braces", {"x"}), "{x}");
    EXPECT_EQ(Tools::GetNaturalString("settings"), "Settings");
    EXPECT_EQ(Tools::GetString("gone", {"x"}), "Not found: gone");
    EXPECT_EQ(world().log().misses().at("text gone"), 1) << "a key the table lacks is a counted miss";
    EXPECT_EQ(world().log().misses().count("text Blank"), 0u);
    EXPECT_TRUE(LocalizationManager::GetInstance().GetIsReady());
    EXPECT_EQ(Errors(), 0) << ErrorText();
}

TEST_F(LocalizationTest, FormattingKeepsAPlaceWithoutItsArgumentAndSaysSo) {
    // Places may repeat and come in any order: "{1}{0}{1}" with "a" and "b" gives "bab". A doubled
    // brace stands for one plain brace, so "{{0}}" comes out as "{0}" and uses no argument.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"{0} and {1}", "a and b"}, {"{1}{0}{1}", "bab"}, {"{{0}}", "{0}"}, {"}}", "}"}, {"plain", "plain"},
    };
    for (auto [format, out] : cases) EXPECT_EQ(LocalizationManager::Format(format, {"a", "b"}), out) << format;
    EXPECT_EQ(Errors(), 0) << ErrorText();
    // An index past the two arguments, a name for a number, a brace left open, a lone closing
    // brace and an empty place. Each gives back the whole format unchanged and logs one error,
    // which makes the five below.
    for (const char* faulty : {"{2}", "{x}", "{0", "a } b", "{}"})
        EXPECT_EQ(LocalizationManager::Format(faulty, {"a", "b"}), faulty) << "kept as written";
    EXPECT_EQ(Errors(), 5);
}

TEST_F(LocalizationTest, ALanguageChangeShowsOnlyOnceTheTextsAreReloaded) {
    WriteAsset("en/generic_values.json", Table(R"({"key": "Ok", "value": "OK"})"));
    WriteAsset("de/generic_values.json", Table(R"({"key": "Ok", "value": "Gut"})"));
    EXPECT_EQ(Tools::GetString("Ok"), "OK");
    SetLanguage("de");
    EXPECT_EQ(Tools::GetString("Ok"), "OK") << "GetInstance keeps the table it has";
    // The current language follows the stored code at once while the texts are still English, so
    // the two can disagree until the reload.
    EXPECT_EQ(LocalizationManager::currentLang(), "de");
    LocalizationManager::ReloadLocalizedText();
    EXPECT_EQ(Tools::GetString("Ok"), "Gut");
    LocalizationManager::Destroy();
    EXPECT_EQ(LocalizationManager::instance(), nullptr);
    EXPECT_EQ(Tools::GetString("Ok"), "Gut") << "the next lookup makes a new manager";
    RestartWorld();
    ASSERT_TRUE(Zeph::Prefs::SetStoreKey(kStoreKey));
    EXPECT_EQ(LocalizationManager::instance(), nullptr) << "a new run starts without a manager";
}

TEST_F(LocalizationTest, ALanguageWithoutATableOfItsOwnFallsBackToEnglish) {
    WriteAsset("en/generic_values.json", Table(R"({"key": "Ok", "value": "OK"})"));
    SetLanguage("pl");
    EXPECT_EQ(Tools::GetString("Ok"), "OK");
    EXPECT_TRUE(Warnings().empty()) << "a start in a language chosen before says nothing of it";
    // Choosing it says once that the texts are in English; a new manager after does not again.
    LocalizationManager::ReloadLocalizedText();
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_TRUE(Contains(Warnings().at(0), "pl/generic_values.json: the texts are in English"));
    LocalizationManager::Destroy();  // the next start
    EXPECT_EQ(Tools::GetString("Ok"), "OK");
    int told = 0;
    // Goes through the warnings of the whole test: one came from the reload above, and the new
    // manager must not add a second.
    for (const auto& w : Warnings()) told += Contains(w, "the texts are in English") ? 1 : 0;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Errors(), 0);

    // The array is never closed, so the file is there but cannot be parsed.
    WriteAsset("tr/generic_values.json", R"({"items": [)");
    SetLanguage("tr");
    LocalizationManager::ReloadLocalizedText();
    EXPECT_EQ(Tools::GetString("Ok"), "OK") << "a malformed table is an error, and English stands in";
    EXPECT_TRUE(Contains(ErrorText(), "tr/generic_values.json: line 1"));

    WriteAsset("de/generic_values.json", Table(R"({"key": "Ok", "value": "OK", "n": 1e400})"));
    SetLanguage("de");
    LocalizationManager::ReloadLocalizedText();
    EXPECT_EQ(Tools::GetString("Ok"), "OK") << "a number beyond double range is a malformed table, not an abort";
    // The column is counted without the byte order mark: in the text after it, 1e400 begins at
    // character 46.
    EXPECT_TRUE(Contains(ErrorText(), "de/generic_values.json: line 1 column 46: malformed JSON"));
}

TEST_F(LocalizationTest, WithoutAnyTableEveryTextShowsItsKeyAndTheManagerIsNotReady) {
    EXPECT_EQ(Tools::GetString("Loading"), "Not found: Loading");
    // A lookup answers even without a table, so only this tells a caller that no texts were
    // loaded.
    EXPECT_FALSE(LocalizationManager::GetInstance().GetIsReady());
    EXPECT_EQ(world().log().misses().at("text table en/generic_values.json"), 1);
    EXPECT_EQ(world().log().misses().count("text Loading"), 0u) << "the absent table was told once";
}

TEST_F(LocalizationTest, UnsoundEntriesAreLeftOutAndTheRestStillAnswers) {
    WriteAsset("en/generic_values.json",
               Table(R"({"key": "A", "value": "first"}, {"key": "B"}, 7, {"key": "A", "value": "second"},
                        {"key": "C", "value": 3}, {"key": "D", "value": "dee"})"));
    EXPECT_EQ(Tools::GetString("A"), "first") << "a repeated key keeps its first text";
    EXPECT_EQ(Tools::GetString("D"), "dee");
    EXPECT_FALSE(Tools::ContainsString("B"));
    EXPECT_FALSE(Tools::ContainsString("C"));
    const std::string errors = ErrorText();
    // Places count from 0: entry 1 has no value, entry 2 is the bare 7, entry 3 repeats the key
    // "A" and entry 4 has a number for its text. Each is one error, four in all.
    for (const char* place : {"/items/1", "/items/2", "/items/3", "/items/4"})
        EXPECT_TRUE(Contains(errors, std::string("en/generic_values.json: ") + place)) << place;
    EXPECT_EQ(Errors(), 4);
}

// Dialog scripts.

class ScriptLoadingTest : public LocalizationTest {
protected:
    // Writes a script whose repeated keys matter to the tests: "look", "twice" and "menu" each
    // occur twice, so the order in the file decides which one is found. "does.not.work" has two
    // lines here but only one in the common voices, which shows what happens to a line without a
    // counterpart. Changing these entries changes what the tests below mean.
    void SetUp() override {
        LocalizationTest::SetUp();
        WriteAsset("en/generic_values.json", Table(R"({"key": "Ok", "value": "OK"})"));
        WriteAsset("en/common_dialogs_voices.json", std::string(kBom) + R"({"shout": [
            {"@key": "does.not.work", "line": [{"@value": "no", "@voice": ["vo_common_1"]}]},
            {"@key": "unused", "line": {"@value": "x", "@voice": ["vo_unused"]}}]})");
        WriteAsset("en/swamp_dialogs.json", std::string(kBom) + R"({
            "shout": [
                {"@key": "look", "line": [{"@value": "A lake.", "@voice": ["vo_look_1"]},
                                          {"@value": "Still a lake.", "@voice": ["vo_look_2"]}]},
                {"@key": "look", "line": {"@value": "Later lake.", "@voice": ["vo_look_later"]}},
                {"@key": "does.not.work", "line": [{"@value": "Nope.", "@voice": ["vo_own"]},
                                                   {"@value": "Nope again.", "@voice": ["vo_own_2"]}]}],
            "dialog": [
                {"@key": "hello", "line": [{"@actor": "Ranger", "@value": "Hi.", "@voice": ["vo_hi"]},
                                           {"@actor": "You", "@value": "Hello.", "@voice": ["vo_hello"], "@close": "true"}]},
                {"@key": "twice", "line": {"@value": "early"}},
                {"@key": "twice", "line": {"@value": "late"}}],
            "optionDialog": [
                {"@key": "menu", "@byeKey": "hello", "optionLine": [{"@dialogKey": "hello", "@value": "first"}]},
                {"@key": "menu", "@byeKey": "hello", "optionLine": [{"@value": "second"}]}]})");
    }
    // Needs a manager to exist, so a Reload has to come first.
    const LocalizationManager& Manager() { return *LocalizationManager::instance(); }
    // The marker keeps a missing shout or line apart from a line that has no voices, which gives
    // an empty list.
    std::vector<std::string> Voices(const std::shared_ptr<Shout>& shout, size_t line) {
        return shout && line < shout->lines.size() ? shout->lines[line]->voices : std::vector<std::string>{"(none)"};
    }
};

TEST_F(ScriptLoadingTest, EnglishKeepsItsOwnVoicesAndTheSharedShoutsTakeTheCommonOnes) {
    // The mission's name goes into the file name in small letters: "Swamp" reads
    // en/swamp_dialogs.json.
    LocalizationManager::Reload("Swamp");
    const auto& m = Manager();
    EXPECT_TRUE(m.GetIsReady());
    auto look = m.GetShout("look");
    EXPECT_EQ(look->lines.at(0)->value, "Later lake.") << "of two shouts with one key the later one";
    // The same pointer comes back twice. GetShout does not clone as GetDialog does, so a caller
    // that edits a shout edits the loaded script.
    EXPECT_EQ(look, m.GetShout("look")) << "shouts are handed out as stored";
    EXPECT_EQ(Voices(look, 0), std::vector<std::string>{"vo_look_later"});
    auto dnw = m.GetShout("does.not.work");
    EXPECT_EQ(Voices(dnw, 0), std::vector<std::string>{"vo_common_1"});
    EXPECT_EQ(Voices(dnw, 1), std::vector<std::string>{"vo_own_2"}) << "no common line 2: its own voice stays";
    EXPECT_EQ(m.GetShout("unused"), nullptr) << "only the shared keys come over, and only as voices";
    EXPECT_EQ(m.GetDialog("hello")->lines.at(1)->voices, std::vector<std::string>{"vo_hello"});
    EXPECT_EQ(Tools::GetString("Ok"), "OK") << "the table came with the scripts";
    EXPECT_EQ(ErrorText(), "");
}

// Each load of a mission's script is a game's own: what one game changed in its lines, shouts and
// choices is not there at the next load, which copies the script kept from the same file; a
// changed file is read again.
TEST_F(ScriptLoadingTest, EachLoadIsAScriptOfItsOwnAndAChangedFileIsReadAgain) {
    LocalizationManager::Reload("Swamp");
    auto look = Manager().GetShout("look");
    look->lines.at(0)->value = "changed";
    look->lines.at(0)->voices = {"changed"};
    // GetDialog returns a clone, but a clone shares its lines, so this write reaches the loaded
    // script. The next load therefore needs new Line objects and not just new lists.
    Manager().GetDialog("hello")->lines.at(0)->value = "changed";
    Manager().GetOptionDialog("menu")->optionLines.at(0)->value = "changed";

    LocalizationManager::Reload("Swamp");
    EXPECT_EQ(Manager().GetShout("look")->lines.at(0)->value, "Later lake.");
    EXPECT_EQ(Voices(Manager().GetShout("look"), 0), std::vector<std::string>{"vo_look_later"});
    EXPECT_EQ(Manager().GetDialog("hello")->lines.at(0)->value, "Hi.");
    EXPECT_EQ(Manager().GetOptionDialog("menu")->optionLines.at(0)->value, "first");

    WriteAsset("en/swamp_dialogs.json", std::string(kBom) + R"({"shout": [
        {"@key": "look", "line": {"@value": "Another lake, and a longer line."}}]})");
    LocalizationManager::Reload("Swamp");
    EXPECT_EQ(Manager().GetShout("look")->lines.at(0)->value, "Another lake, and a longer line.");
    // The new file has no dialogs, so finding one here would mean that part of the former script
    // was left over.
    EXPECT_EQ(Manager().GetDialog("hello"), nullptr);
    EXPECT_EQ(ErrorText(), "");
}

// Another language's lines speak with the English twin's voices at every load of the same files,
// and a language without a script says at every load that its dialogs are in English.
TEST_F(ScriptLoadingTest, AnotherLanguageTakesTheTwinsVoicesAtEveryLoad) {
    WriteAsset("de/swamp_dialogs.json", std::string(kBom) + R"({"shout": [
        {"@key": "look", "line": [{"@value": "Ein See."}, {"@value": "Noch ein See."}]}]})");
    SetLanguage("de");
    // The German lines have no voices of their own, so what they get comes from the English
    // script. The second pass loads the same files after the first has overwritten a voice, and
    // must find the twin's voice again and not the change.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        LocalizationManager::Reload("Swamp");
        auto look = Manager().GetShout("look");
        ASSERT_TRUE(look);
        EXPECT_EQ(look->lines.at(0)->value, "Ein See.");
        EXPECT_EQ(Voices(look, 0), std::vector<std::string>{"vo_look_later"}) << "the twin's last look";
        EXPECT_TRUE(Voices(look, 1).empty()) << "the twin has no second line";
        look->lines.at(0)->voices = {"changed"};  // this game's own
    }
    EXPECT_EQ(ErrorText(), "");

    SetLanguage("pl");
    // Counts over the whole test. The note about text tables is given once, but this one comes
    // with each load, so two loads make two.
    auto toldInEnglish = [&] {
        int told = 0;
        for (const auto& w : Warnings()) told += Contains(w, "No pl/swamp_dialogs.json: the dialogs are in English") ? 1 : 0;
        return told;
    };
    LocalizationManager::Reload("Swamp");
    LocalizationManager::Reload("Swamp");
    EXPECT_EQ(toldInEnglish(), 2);
    EXPECT_EQ(Manager().GetShout("look")->lines.at(0)->value, "Later lake.");
}

TEST_F(ScriptLoadingTest, OfTwoDialogsTheLaterAndOfTwoMenusTheEarlierAndClonesLeaveTheScriptWhole) {
    LocalizationManager::Reload("Swamp");
    const auto& m = Manager();
    // For dialogs and shouts the last entry with a key wins, for menus the first. Moving entries
    // within a script file can therefore change which one the game uses.
    EXPECT_EQ(m.GetDialog("twice")->lines.at(0)->value, "late");
    EXPECT_EQ(m.GetOptionDialog("menu")->optionLines.at(0)->value, "first");
    auto hello = m.GetDialog("hello");
    // Shortens only the clone's list; the next call makes a new clone from the script, which still
    // has both lines.
    hello->lines.erase(hello->lines.begin());
    EXPECT_EQ(m.GetDialog("hello")->lines.size(), 2u);
    auto menu = m.GetOptionDialog("menu");
    menu->optionLines.clear();
    EXPECT_EQ(m.GetOptionDialog("menu")->optionLines.size(), 1u);
    EXPECT_EQ(m.GetDialog("Hello"), nullptr) << "keys are exact";
    EXPECT_EQ(m.GetOptionDialog("none"), nullptr);
}

TEST_F(ScriptLoadingTest, ATranslationTakesTheEnglishVoicesByPositionAndKeepsItsOwnWhereEnglishHasNone) {
    WriteAsset("fr/generic_values.json", Table(R"({"key": "Ok", "value": "D'accord"})"));
    // Each French line has a voice of its own, so the name found later shows which side won.
    // "look" has two lines against one in the later English shout, "hello" has three against two,
    // and "fr.only" has no English twin.
    WriteAsset("fr/swamp_dialogs.json", std::string(kBom) + R"({
        "shout": [{"@key": "look", "line": [{"@value": "Un lac.", "@voice": ["fr_1"]},
                                            {"@value": "Encore.", "@voice": ["fr_2"]}]},
                  {"@key": "fr.only", "line": {"@value": "Seul.", "@voice": ["fr_only"]}}],
        "dialog": [{"@key": "hello", "line": [{"@actor": "Ranger", "@value": "Salut.", "@voice": ["fr_hi"]},
                                              {"@actor": "You", "@value": "Bonjour.", "@voice": ["fr_hello"]},
                                              {"@actor": "You", "@value": "En plus.", "@voice": ["fr_extra"]}]}]})");
    SetLanguage("fr");
    LocalizationManager::Reload("Swamp");
    const auto& m = Manager();
    auto look = m.GetShout("look");
    EXPECT_EQ(look->lines.at(0)->value, "Un lac.");
    EXPECT_EQ(Voices(look, 0), std::vector<std::string>{"vo_look_later"}) << "from the later English shout";
    EXPECT_EQ(Voices(look, 1), std::vector<std::string>{"fr_2"}) << "English has no second line there";
    EXPECT_EQ(Voices(m.GetShout("fr.only"), 0), std::vector<std::string>{"fr_only"});
    auto hello = m.GetDialog("hello");
    ASSERT_EQ(hello->lines.size(), 3u);
    EXPECT_EQ(hello->lines[0]->voices, std::vector<std::string>{"vo_hi"});
    EXPECT_EQ(hello->lines[1]->voices, std::vector<std::string>{"vo_hello"});
    EXPECT_EQ(hello->lines[2]->voices, std::vector<std::string>{"fr_extra"}) << "a line beyond the twin keeps its own";
    EXPECT_EQ(m.GetDialog("twice"), nullptr) << "the translation's own dialogs only";
    EXPECT_EQ(Tools::GetString("Ok"), "D'accord");
    EXPECT_EQ(ErrorText(), "");

    // This loads the table alone, so a mission needs a Reload afterwards to have its dialogs
    // again. The instance is asked for anew here instead of going through m.
    LocalizationManager::ReloadLocalizedText();
    EXPECT_EQ(LocalizationManager::instance()->GetShout("look"), nullptr) << "a text reload drops the script";
}

TEST_F(ScriptLoadingTest, ALanguageWithoutTheMissionsScriptSpeaksEnglish) {
    SetLanguage("it");
    LocalizationManager::Reload("Swamp");
    EXPECT_EQ(Manager().GetShout("look")->lines.at(0)->value, "Later lake.");
    // A missing translation is only a warning, because the English script can take its place.
    EXPECT_EQ(Errors(), 0) << ErrorText();
    bool told = false;
    for (const auto& w : Warnings()) told = told || Contains(w, "it/swamp_dialogs.json");
    EXPECT_TRUE(told);
}

TEST_F(ScriptLoadingTest, AMissingOrMalformedScriptIsAnErrorNamingItAndTheMissionStillStarts) {
    LocalizationManager::Reload("Diner");
    // No Diner script was written, and behind the English one there is nothing to fall back on, so
    // here a missing file is an error.
    EXPECT_TRUE(Contains(ErrorText(), "en/diner_dialogs.json: cannot read the file"));
    // Ready does not mean that a script is there: the lookups below give null, and callers have to
    // allow for it.
    EXPECT_TRUE(Manager().GetIsReady()) << "the entry completes";
    EXPECT_EQ(Manager().GetShout("does.not.work"), nullptr) << "so the shout shows its key";
    EXPECT_EQ(Manager().GetDialog("hello"), nullptr);

    // This translation exists but has a shout without lines. Unlike an absent one it is an error,
    // though both end with the English script.
    WriteAsset("es/swamp_dialogs.json", R"({"shout": [{"@key": "look"}]})");
    SetLanguage("es");
    LocalizationManager::Reload("Swamp");
    EXPECT_TRUE(Contains(ErrorText(), "es/swamp_dialogs.json: /shout/0: missing \"line\""));
    EXPECT_EQ(Manager().GetShout("look")->lines.at(0)->value, "Later lake.") << "English stands in";

    WriteAsset("en/common_dialogs_voices.json", "not json");
    SetLanguage("en");
    LocalizationManager::Reload("Swamp");
    EXPECT_TRUE(Contains(ErrorText(), "en/common_dialogs_voices.json: line 1"));
    // Without the common voices the shared shout keeps the one from the mission's file.
    EXPECT_EQ(Voices(Manager().GetShout("does.not.work"), 0), std::vector<std::string>{"vo_own"});
}

TEST_F(ScriptLoadingTest, TheFileReaderDropsTheByteOrderMarkOnly) {
    WriteAsset("en/plain.json", "{}");
    WriteAsset("en/marked.json", std::string(kBom) + "{}");
    EXPECT_EQ(LocalizationManager::GetJsonString("en/plain.json"), "{}");
    EXPECT_EQ(LocalizationManager::GetJsonString("en/marked.json"), "{}");
    // No value at all, which a caller can tell from a file whose text is empty.
    EXPECT_EQ(LocalizationManager::GetJsonString("en/none.json"), std::nullopt);
    // Reading a file is independent of the shared manager and does not create it.
    EXPECT_EQ(LocalizationManager::instance(), nullptr);
    // A manager made on the spot holds no script, and a lookup in it gives null.
    EXPECT_EQ(LocalizationManager().GetShout("look"), nullptr) << "no script loaded";
}

}  // namespace
