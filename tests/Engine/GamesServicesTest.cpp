/*
 * Tests the local games services, which keep cloud variables and achievements in one JSON file in
 * the data folder. Requests are answered through events and callbacks delivered in a later step,
 * so the tests follow one pattern: call, step, then compare the recorded events in order. Several
 * clients on one folder play the part of several devices sharing a cloud, and a restarted world
 * shows what really reached the file. The last tests damage, block or redirect that file to check
 * what is kept, set aside or refused.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Services/LocalGamesServices.h"
#include "Engine/Services/ServiceFile.h"
#include "WorldFixture.h"

namespace {

using Engine::LocalGamesServices;
using Lines = std::vector<std::string>;

// An empty list gives an empty text, so a cloud load that changed nothing is recorded as "cloud
// []", and two names as "cloud [coins,prefs]".
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (auto& n : names) out += (out.empty() ? "" : ",") + n;
    return out;
}

// One installation of the game: a local games-services client with its events recorded in order.
struct Installation {
    // Subscribing happens in the constructor, before anyone can call Initialize, so no start-up
    // event is lost.
    explicit Installation(Engine::World& world) : services(std::make_unique<LocalGamesServices>(world)) { Record(); }

    // The handlers capture this, so an Installation must stay at its address for as long as its
    // client lives. Start therefore hands it out in a unique_ptr.
    void Record() {
        auto& s = *services;
        s.initializeComplete().Subscribe([this] { events.push_back("initialised"); });
        s.signedInChanged().Subscribe([this](bool in) { events.push_back(in ? "signed in" : "signed out"); });
        s.signInFailed().Subscribe([this] { events.push_back("sign-in failed"); });
        s.newCloudValues().Subscribe([this](const std::vector<std::string>& n) { events.push_back("cloud [" + Join(n) + "]"); });
        s.cloudSaveComplete().Subscribe([this](bool ok) { events.push_back(ok ? "saved" : "not saved"); });
    }
    // Leaves the list empty, so each comparison covers just what came since the last Take.
    Lines Take() { return std::exchange(events, {}); }

    std::unique_ptr<LocalGamesServices> services;
    Lines events;
};

class GamesServicesTest : public EngineTest::WorldFixture {
protected:
    std::string FilePath() const { return dataDir() + "/games_services.json"; }
    // A started installation on the fixture's data folder, its start-up events taken.
    std::unique_ptr<Installation> Start(Engine::GamesServicesSettings settings = {}) {
        auto i = std::make_unique<Installation>(world());
        i->services->Initialize(settings);
        EXPECT_TRUE(i->events.empty()) << "nothing is delivered inside Initialize";
        // The start-up events queued by Initialize are delivered here; the caller then reads them
        // with Take.
        Step();
        return i;
    }
};

TEST_F(GamesServicesTest, InitialisingSignsInAndLoadsTheCloudWhichStartsWithTheDefaults) {
    auto game = Start();
    // The order is fixed: the cloud is loaded after the sign-in. There is no file yet, so no name
    // is reported and the variables keep their defaults.
    EXPECT_EQ(game->Take(), (Lines{"initialised", "signed in", "cloud []"}));
    EXPECT_TRUE(game->services->IsSignedIn());
    EXPECT_EQ(game->services->GetCloudInt("coins"), 10);
    EXPECT_EQ(game->services->GetCloudString("prefs"), "");

    // These settings start the client without a sign-in, so no cloud load follows either.
    auto manual = Start({true, false, true});
    EXPECT_EQ(manual->Take(), (Lines{"initialised"}));
    EXPECT_FALSE(manual->services->IsSignedIn());
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

TEST_F(GamesServicesTest, SavedCloudVariablesReachANewWorldOnTheSameDataFolder) {
    {
        auto game = Start();
        game->services->SetCloudInt("coins", 25);
        game->services->SetCloudString("prefs", "H4sIblob==");
        game->Take();
        game->services->SaveCloud();
        // The answer to a save waits for the next step, like the events of the start.
        EXPECT_TRUE(game->events.empty());
        Step();
        EXPECT_EQ(game->Take(), (Lines{"saved"}));
        // This value stays in the client's memory; the file keeps 25, which is what the next world
        // must read.
        game->services->SetCloudInt("coins", 99);  // never saved
    }
    RestartWorld();
    auto game = Start();
    // Both names are listed because the loaded values differ from the defaults of a new client.
    EXPECT_EQ(game->Take(), (Lines{"initialised", "signed in", "cloud [coins,prefs]"}));
    EXPECT_EQ(game->services->GetCloudInt("coins"), 25);
    EXPECT_EQ(game->services->GetCloudString("prefs"), "H4sIblob==");
}

TEST_F(GamesServicesTest, ConflictingCopiesResolveInFavourOfTheLatestWriteNotTheLatestSave) {
    auto phone = Start();
    // Two clients on the same world and folder stand for two devices with one cloud.
    auto tablet = Start();
    phone->services->SetCloudInt("coins", 30);
    tablet->services->SetCloudInt("coins", 40);        // later than the phone's coins
    tablet->services->SetCloudString("prefs", "tablet");
    phone->services->SetCloudString("prefs", "phone");  // later than the tablet's prefs
    phone->Take();
    tablet->Take();

    // The tablet puts coins 40 and its prefs in the file. The phone's save then merges name by
    // name: the file's coins are newer than its 30 and win, while its own prefs are newer and
    // replace the tablet's. So the phone alone is told of a change, and just for coins.
    tablet->services->SaveCloud();
    phone->services->SaveCloud();  // saved last, but its coins were written first
    Step();
    EXPECT_EQ(tablet->Take(), (Lines{"saved"}));
    EXPECT_EQ(phone->Take(), (Lines{"saved", "cloud [coins]"}));
    EXPECT_EQ(phone->services->GetCloudInt("coins"), 40);
    EXPECT_EQ(phone->services->GetCloudString("prefs"), "phone");

    // The tablet learns of the phone's prefs by loading; its coins already match the cloud and are
    // not reported.
    tablet->services->LoadCloud();
    Step();
    EXPECT_EQ(tablet->Take(), (Lines{"cloud [prefs]"}));
    EXPECT_EQ(tablet->services->GetCloudString("prefs"), "phone");

    // Both clients go before the world they were built on is replaced.
    phone.reset();
    tablet.reset();
    RestartWorld();
    auto fresh = Start();
    EXPECT_EQ(fresh->services->GetCloudInt("coins"), 40);
    EXPECT_EQ(fresh->services->GetCloudString("prefs"), "phone");
}

TEST_F(GamesServicesTest, SignInChangesRaiseTheEventAndTheCloudWaitsForASignedInPlayer) {
    auto game = Start();
    game->Take();
    auto& s = *game->services;
    std::vector<bool> answers;

    s.SignOut();
    // Asked again before the first request took effect, yet a single "signed out" arrives.
    s.SignOut();
    EXPECT_TRUE(s.IsSignedIn()) << "the change arrives with its event";
    Step();
    EXPECT_EQ(game->Take(), (Lines{"signed out"}));
    EXPECT_FALSE(s.IsSignedIn());

    // The write is accepted locally while signed out, but the save is refused, the unlock is
    // answered with false and the overlay is not counted.
    s.SetCloudInt("coins", 7);
    s.SaveCloud();
    s.UnlockAchievement("ACH_SERIAL", [&](bool ok) { answers.push_back(ok); });
    s.ShowAchievements();
    Step();
    EXPECT_EQ(game->Take(), (Lines{"not saved"}));
    EXPECT_FALSE(std::filesystem::exists(FilePath())) << "nothing reaches the cloud while signed out";

    // This switch decides how the local client answers a sign-in, which lets both outcomes be
    // tested.
    s.signInSucceeds = false;
    s.SignIn(true, [&](bool ok) { answers.push_back(ok); });
    Step();
    EXPECT_EQ(game->Take(), (Lines{"sign-in failed"}));

    s.signInSucceeds = true;
    s.SignIn(true, [&](bool ok) { answers.push_back(ok); });
    Step();
    EXPECT_EQ(game->Take(), (Lines{"signed in", "cloud []"}));
    EXPECT_TRUE(s.IsSignedIn());
    // In order: the unlock while signed out, the failed sign-in and the one that worked.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(s.GetCloudInt("coins"), 7) << "an unsaved write is newer than the cloud and stays";
    EXPECT_TRUE(s.unlockedAchievements().empty());
    EXPECT_EQ(s.achievementsOverlayCount(), 0);
}

TEST_F(GamesServicesTest, UnlockedAchievementsAreKeptInTheCloudAndTheOverlayIsRecorded) {
    {
        auto game = Start();
        std::vector<bool> answers;
        game->services->UnlockAchievement("ACH_BANK", [&](bool ok) { answers.push_back(ok); });
        // A second unlock of the same name, without a callback, must be harmless; the result is a
        // set, so the name appears once.
        game->services->UnlockAchievement("ACH_BANK");
        game->services->UnlockAchievement("ACH_CRUISE");
        EXPECT_TRUE(answers.empty());
        Step();
        // The answer came with the step. SaveCloud is not called in this test, so the names found
        // after the restart were written by the unlocks themselves.
        EXPECT_EQ(answers, (std::vector<bool>{true}));
        game->services->ShowAchievements();
        EXPECT_EQ(game->services->achievementsOverlayCount(), 1);
    }
    RestartWorld();
    auto game = Start();
    EXPECT_EQ(game->services->unlockedAchievements(), (std::set<std::string>{"ACH_BANK", "ACH_CRUISE"}));
}

TEST_F(GamesServicesTest, AMalformedCloudFileIsLoggedAndSetAsideAndTheCloudStartsAfresh) {
    // The text closes just one of its three braces. The temporary stream ends with the statement,
    // so the file is complete on disk before the client reads it.
    std::ofstream(FilePath()) << R"({"variables": {"coins": {"value": 5, "written": 1})";
    auto game = Start();
    EXPECT_EQ(game->Take(), (Lines{"initialised", "signed in", "cloud []"}));
    // Nothing is salvaged from a broken file: coins has its default of 10 and not the 5 that can
    // still be read in the text.
    EXPECT_EQ(game->services->GetCloudInt("coins"), 10);
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), FilePath() + ": not valid JSON"));
    EXPECT_TRUE(std::filesystem::exists(FilePath() + ".corrupt")) << "kept for a look, not overwritten";

    game->services->SetCloudInt("coins", 12);
    game->services->SaveCloud();
    Step();
    EXPECT_EQ(game->Take(), (Lines{"saved"}));
    // Read back from disk to show that the new file is valid JSON and took the old one's place.
    auto file = Engine::ServiceFile::Read(FilePath());
    ASSERT_EQ(file.status, Engine::ServiceFile::Status::Read);
    EXPECT_EQ(file.value["variables"]["coins"]["value"], 12);
}

TEST_F(GamesServicesTest, EntriesOfTheWrongShapeOrAnUnknownNameAreLoggedAndLeftOut) {
    // Three entries are wrong: coins holds text, gems is not declared and 7 is no achievement
    // name. Each costs one error and is dropped by itself, while prefs and ACH_OK beside them are
    // kept.
    std::ofstream(FilePath()) << R"({"variables": {"coins": {"value": "lots", "written": 5},
                                                   "gems": {"value": 3, "written": 5},
                                                   "prefs": {"value": "kept", "written": 5}},
                                     "achievements": ["ACH_OK", 7]})";
    auto game = Start();
    EXPECT_EQ(game->Take(), (Lines{"initialised", "signed in", "cloud [prefs]"}));
    EXPECT_EQ(game->services->GetCloudInt("coins"), 10);
    EXPECT_EQ(game->services->GetCloudString("prefs"), "kept");
    EXPECT_EQ(game->services->unlockedAchievements(), (std::set<std::string>{"ACH_OK"}));
    // Counted before the calls below, which log errors of their own.
    EXPECT_EQ(world().log().errorCount(), 3) << ErrorText();

    // The game asking for what is not declared, or with the wrong type.
    game->services->SetCloudInt("prefs", 1);
    // A read with the wrong type or an unknown name gives the empty value of the type asked for,
    // "" or 0, and not the variable's default. The wrong write above left prefs as it was.
    EXPECT_EQ(game->services->GetCloudString("coins"), "");
    EXPECT_EQ(game->services->GetCloudInt("gems"), 0);
    EXPECT_EQ(game->services->GetCloudString("prefs"), "kept");
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "cloud variable \"prefs\" is text, not integer"));
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "unknown cloud variable \"gems\""));
}

// A file that cannot be opened gives an empty text, so a match with any other text also proves
// that the file exists.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(GamesServicesTest, AFileThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
    // Unlike malformed text, content that cannot be read may still be good, so the client must
    // leave it where it is.
    std::filesystem::create_directory(FilePath());  // there, but no file to read
    auto game = Start();
    EXPECT_EQ(game->Take(), (Lines{"initialised", "signed in", "cloud []"}));
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), FilePath() + ": cannot be read"));
    EXPECT_FALSE(std::filesystem::exists(FilePath() + ".corrupt"));
    // The save is refused as well, since writing would replace something the client never got to
    // see.
    game->services->SaveCloud();
    Step();
    EXPECT_EQ(game->Take(), (Lines{"not saved"}));
    EXPECT_TRUE(std::filesystem::is_directory(FilePath()));
    // The folder is empty, so remove can delete it and free the path for the second half.
    std::filesystem::remove(FilePath());

    if (geteuid() == 0) return;  // root reads whatever the permissions say
    std::ofstream(FilePath()) << R"({"variables": {}})";
    // With no permissions the file exists but cannot be opened, the second way for a read to fail.
    std::filesystem::permissions(FilePath(), std::filesystem::perms::none);
    auto other = Start();
    other->services->SaveCloud();
    Step();
    EXPECT_FALSE(std::filesystem::exists(FilePath() + ".corrupt"));
    // The permissions must come back before the test itself can read the text and compare it.
    std::filesystem::permissions(FilePath(), std::filesystem::perms::owner_all);
    EXPECT_EQ(FileText(FilePath()), R"({"variables": {}})");
}

TEST_F(GamesServicesTest, EachSetAsideKeepsTheOnesBeforeAFewAtMost) {
    const std::vector<std::string> bad{"one", "two", "three", "four"};
    for (const std::string& text : bad) {
        std::ofstream(FilePath()) << text;
        // The client is dropped at once; starting it is enough to have the bad file set aside,
        // which frees the path for the next text.
        Start();
    }
    EXPECT_EQ(FileText(FilePath() + ".corrupt"), "one");
    EXPECT_EQ(FileText(FilePath() + ".corrupt.2"), "two");
    // "one", "two" and "three" fill the three places in turn; "four" finds them taken and replaces
    // "three", so the two oldest stay.
    EXPECT_EQ(FileText(FilePath() + ".corrupt.3"), "four") << "the last place takes the newest";
    EXPECT_FALSE(std::filesystem::exists(FilePath() + ".corrupt.4"));
}

TEST_F(GamesServicesTest, TheReplacementFileIsMadeAfreshAndNeverFollowsALink) {
    const std::string victim = dataDir() + "/elsewhere.txt";
    std::ofstream(victim) << "keep me";
    // A link waits under the name of the replacement file and points to a file outside the
    // service. Writing through it would destroy that file's text, and moving the link into place
    // would turn the cloud file into a link; the checks below exclude both.
    std::filesystem::create_symlink(victim, FilePath() + ".new");
    auto game = Start();
    game->Take();
    game->services->SetCloudInt("coins", 12);
    game->services->SaveCloud();
    Step();
    EXPECT_EQ(game->Take(), (Lines{"saved"}));
    EXPECT_EQ(FileText(victim), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(FilePath()));
    // The saved value is in the cloud file itself, so the save went through despite the link.
    EXPECT_EQ(Engine::ServiceFile::Read(FilePath()).value["variables"]["coins"]["value"], 12);
}

}  // namespace
