/*
 * Exercises ChapterThreeManager in a small room built from JSON. The scene's object names matter,
 * because the manager's helpers find things by name: an item under "Items" is hidden together with
 * the object under "Spotlights" that has the same name plus "Spot". Tests enter the room with
 * EnterThree, call the helpers or the room component, and read results from prefs, active objects,
 * shouted text, sound cues and skeleton tracks. Prefs outlast a change of room, so tests that
 * record several losses undo each one before the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/AudioSource.h"
#include "Engine/Random.h"
#include "Engine/TrackEntry.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Managers/ChapterThreeManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "tests/Rooms/RoomFixture.h"

// A room of the last missions for tests: it records the order of its start-up hooks.
class ChapterThreeTestRoom : public ChapterThreeManager {
public:
    static void Describe(Engine::TypeInfo& t) { t.Inherit<ChapterThreeManager>(); }
    // Static because the scene creates the component: a test must set progressTune before the room
    // exists. Both outlive a test, so SetUp resets them.
    static inline std::vector<std::string> steps;
    static inline bool progressTune = false;

    // The overrides only record and do not call the base versions, so the tests run the helpers
    // themselves on an untouched scene.
    void StartAmbience() override { steps.push_back("ambience"); }
    bool PlaysProgressTune() const override { return progressTune; }
    void RestoreSceneState() override { steps.push_back("restore"); }
    void AfterRestore() override { steps.push_back("after"); }
};
ENGINE_REGISTER_COMPONENT(ChapterThreeTestRoom);

namespace {

using RoomTest::RoomFixture;

// Witch has a spotlight and Mickey has none, though both share one skeleton file. The three
// children of "Police" are the sprites CheckLost hides and later fades in.
constexpr const char* kRoom = R"({"scene": "ThreeRoom", "objects": [
  {"name": "ChapterThreeTestRoom", "components": [{"type": "ChapterThreeTestRoom"}]},
  {"name": "Items", "children": [
    {"name": "DeadBody", "components": [{"type": "SpriteRenderer", "sprite": "DeadBody"}]},
    {"name": "Pliers", "components": [{"type": "SpriteRenderer", "sprite": "Pliers"}]},
    {"name": "Bucket", "components": [{"type": "SpriteRenderer", "sprite": "Bucket"}]}]},
  {"name": "Spotlights", "children": [
    {"name": "DeadBodySpot", "components": [{"type": "SpriteRenderer", "sprite": "Spot"}]},
    {"name": "PliersSpot", "components": [{"type": "SpriteRenderer", "sprite": "Spot"}]},
    {"name": "BucketSpot", "components": [{"type": "SpriteRenderer", "sprite": "Spot"}]},
    {"name": "WitchSpot", "components": [{"type": "SpriteRenderer", "sprite": "Spot"}]}]},
  {"name": "SceneElements", "children": [
    {"name": "BarrelOpen", "components": [{"type": "SpriteRenderer", "sprite": "BarrelOpen"}]},
    {"name": "BarrelClosed", "components": [{"type": "SpriteRenderer", "sprite": "BarrelClosed"}]}]},
  {"name": "Police", "children": [
    {"name": "Cop1", "components": [{"type": "SpriteRenderer", "sprite": "Cop1"}]},
    {"name": "Cop2", "components": [{"type": "SpriteRenderer", "sprite": "Cop2"}]},
    {"name": "Evidence", "components": [{"type": "SpriteRenderer", "sprite": "Evidence"}]}]},
  {"name": "Witch", "components": [{"type": "SkeletonAnimation", "skeletonData": "Spine/Witch"}]},
  {"name": "Mickey", "components": [{"type": "SkeletonAnimation", "skeletonData": "Spine/Witch"}]}]})";

class ChapterThreeRoomTest : public RoomFixture {
protected:
    // The base set-up goes first, since the files below are written into the assets folder it
    // prepares.
    void SetUp() override {
        RoomFixture::SetUp();
        ChapterThreeTestRoom::steps.clear();
        ChapterThreeTestRoom::progressTune = false;
        WriteTemplate("Spine/Witch", R"({"skeleton": "Witch", "animations": {"idle-1": {"duration": 0.5},
            "idle-2": {"duration": 0.5}, "idle-3": {"duration": 0.5}, "talk": {"duration": 0.5},
            "talk-stop": {"duration": 0.2}}})");
        WriteScene("ThreeRoom", kRoom);
    }
    // Looked up afresh on each call, because entering a room again replaces the component and a
    // kept pointer would refer to the old one.
    ChapterThreeTestRoom* Three() { return Engine::GameObject::FindObjectOfType<ChapterThreeTestRoom>(); }
    void EnterThree() { EnterRoom("ThreeRoom"); }
    // Relies on the lookup passing over hidden objects. A misspelled path therefore also reads as
    // inactive, so a check for false needs an exact name.
    bool Active(const std::string& path) { return Engine::GameObject::FindGlobal(path) != nullptr; }
    // Empty when nothing plays on the track. Idles run on track 0 and lip movement on track 1.
    std::string Track(BaseManager::RoomCharacter& c, int t) {
        auto entry = c.skeleton->GetCurrent(t);
        return entry ? entry->animationName() : std::string();
    }
};

TEST_F(ChapterThreeRoomTest, StartUpRunsAmbienceTuneRestoreAndTheFirstVisitStepInThatOrder) {
    // Set before entering, because start-up is what asks for it.
    ChapterThreeTestRoom::progressTune = true;
    EnterThree();
    EXPECT_EQ(ChapterThreeTestRoom::steps, (std::vector<std::string>{"ambience", "restore", "after"}));
    EXPECT_TRUE(Three()->gridManager) << "the HUD's grid is taken first";
    EXPECT_TRUE(Tools::GetPrefBool("ProgressTune"));
    const auto cues = Cues();
    // Either variant of the cue will do: the two counts are added and any sum above zero becomes
    // true.
    const bool tune = std::count(cues.begin(), cues.end(), "Progress") + std::count(cues.begin(), cues.end(), "Progress_2");
    EXPECT_TRUE(tune);

    // progressTune is still true here, so it is the stored "ProgressTune" pref that keeps the tune
    // from playing again.
    EnterThree();
    const auto again = Cues();
    EXPECT_EQ(std::count(again.begin(), again.end(), "Progress") + std::count(again.begin(), again.end(), "Progress_2"), 0)
        << "once per mission";
}

TEST_F(ChapterThreeRoomTest, RestoreHidesWhatIsHeldUsedOrElsewhereAndTheOtherStateOfTwoStateScenery) {
    EnterThree();
    Held("Pliers");
    // Being held is reason enough to hide an item; the second argument adds "used up" as another.
    // Bucket is neither at first, so it stays.
    ChapterThreeManager::HideIfGone("Pliers");
    ChapterThreeManager::HideIfGone("Bucket", false);
    // One flag from the list suffices: with none set the body stays, and "BodyInPad" alone hides
    // it further down.
    ChapterThreeManager::HideBodyIfElsewhere({"BodyInCannon", "BodyInPad"});
    // True shows the first name and hides the second.
    ChapterThreeManager::ShowState(true, "BarrelOpen", "BarrelClosed");
    EXPECT_FALSE(Active("Items/Pliers"));
    EXPECT_FALSE(Active("Spotlights/PliersSpot"));
    EXPECT_TRUE(Active("Items/Bucket"));
    EXPECT_TRUE(Active("Items/DeadBody")) << "no location flag, not held";
    EXPECT_TRUE(Active("SceneElements/BarrelOpen"));
    EXPECT_FALSE(Active("SceneElements/BarrelClosed"));

    ChapterThreeManager::HideIfGone("Bucket", true);  // used up, not held
    Tools::SetPrefBool("BodyInPad", true);
    ChapterThreeManager::HideBodyIfElsewhere({"BodyInCannon", "BodyInPad"});
    EXPECT_FALSE(Active("Items/Bucket"));
    EXPECT_FALSE(Active("Spotlights/BucketSpot"));
    EXPECT_FALSE(Active("Items/DeadBody"));
    EXPECT_FALSE(Active("Spotlights/DeadBodySpot"));

    // A character stands at the top level of the scene, not under "Items", yet its spotlight goes
    // with it.
    ChapterThreeManager::RemoveCharacter("Witch");
    EXPECT_FALSE(Active("Witch"));
    EXPECT_FALSE(Active("Spotlights/WitchSpot"));
}

TEST_F(ChapterThreeRoomTest, TheChainRunsOnlyTheFirstMatchInEitherOrderAndElseDoesNotWork) {
    EnterThree();
    std::vector<std::string> ran;
    // The second entry is the first one reversed. "Barrel_Pliers" already matches the first in
    // swapped order, so "second" must not appear in ran.
    const std::vector<ChapterThreeManager::Use> chain{
        {"Pliers", "Barrel", [&] { ran.push_back("pliers"); }},
        {"Barrel", "Pliers", [&] { ran.push_back("second"); }},
        {"DeadBody", "Barrel", [&] { ran.push_back("body"); }}};
    ChapterThreeManager::RunChain("Barrel_Pliers", chain);
    ChapterThreeManager::RunChain("DeadBody_Barrel", chain);
    EXPECT_EQ(ran, (std::vector<std::string>{"pliers", "body"}));
    // No entry pairs these two, so the chain runs nothing and shouts the refusal instead.
    ChapterThreeManager::RunChain("Bucket_Barrel", chain);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(ShoutText(), "does.not.work");
}

TEST_F(ChapterThreeRoomTest, WhileALossIsPendingEveryWayOutEndsTheMission) {
    EnterThree();
    Three()->GoTo("TestRoomNext", SoundFx::Footsteps);
    RunSeconds(1.0f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "TestRoomNext") << "no loss: the way is open";

    EnterThree();
    // The same GoTo call as before now has a loss on record. Its effect shows in the prefs at
    // once, without stepping a frame.
    BaseManager::RecordLoss(3, false);
    Three()->GoTo("TestRoomNext", SoundFx::Footsteps);
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::ProcessingPolice)) << "the finish runs instead";
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Lost));
}

TEST_F(ChapterThreeRoomTest, LossesRecordTheirKeyFeedTheirAchievementsAndNeverHappenAfterTheWin) {
    EnterThree();
    // The number picks the message key: 8 is stored as "mission.lost.8".
    EXPECT_TRUE(ChapterThreeManager::LoseWithFinishButton(8, MusicFx::AmusementParkAmbience, false));
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.8");
    EXPECT_TRUE(Tools::ShowingFinishMission());
    // Clears the recorded loss, so the next check sees only what its own call stores.
    BaseManager::UndoLoss();

    auto* witch = Object("Witch")->GetComponent<Engine::SkeletonAnimation>();
    // The name becomes part of the achievement pref, "Witch" giving "AchievementWitchDead". That
    // pref is global, unlike the loss key, which belongs to the mission.
    EXPECT_TRUE(ChapterThreeManager::LoseByKill(witch, "Witch", 5));
    EXPECT_TRUE(Tools::GetPrefGlobalBool("AchievementWitchDead", false));
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.5");
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(witch->color.a, 0.0f) << "the skeleton fades out";
    BaseManager::UndoLoss();

    // The place name is built into the pref in the same way: "TestPark" sets "GarbageTestPark".
    EXPECT_TRUE(ChapterThreeManager::LoseByGarbage("TestPark", 3, MusicFx::AmusementParkAmbience));
    EXPECT_TRUE(Tools::GetPrefGlobalBool("GarbageTestPark", false));
    BaseManager::UndoLoss();

    // From here each way of losing must return false and leave no trace: no loss, no achievement
    // and no police scene.
    BaseManager::Win();
    EXPECT_FALSE(ChapterThreeManager::LoseAtOnce(2));
    EXPECT_FALSE(ChapterThreeManager::LoseWithFinishButton(3, MusicFx::AmusementParkAmbience, true));
    EXPECT_FALSE(ChapterThreeManager::LoseByKill(nullptr, "Mickey", 5));
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
    EXPECT_FALSE(Tools::GetPrefGlobalBool("AchievementMickeyDead", false));
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::ProcessingPolice));
}

TEST_F(ChapterThreeRoomTest, ThePoliceSceneHidesItsSpritesAndWithALossFadesThemInOneASecond) {
    EnterThree();
    // Without a loss this call only hides the sprites; the fades need both the recorded loss and
    // the ProcessingPolice pref, which are set before the second call.
    Three()->CheckLost();
    for (const char* s : {"Police/Cop1", "Police/Cop2", "Police/Evidence"}) EXPECT_FALSE(Active(s)) << s;
    BaseManager::RecordLoss(6, false);
    Tools::SetPrefBool(PrefsKeys::ProcessingPolice, true);
    Three()->CheckLost();
    EXPECT_EQ(ShoutText(), "mission.lost.6");
    // RunSeconds turns 1.1 seconds into 33 frames, just past the first sprite's turn. The later
    // checks fall at 3.1 seconds, when the evidence is in, and at 5.1, when the lost screen shows.
    RunSeconds(1.1f);
    EXPECT_TRUE(Active("Police/Cop1"));
    EXPECT_FALSE(Active("Police/Cop2"));
    RunSeconds(2.0f);
    EXPECT_TRUE(Active("Police/Evidence"));
    RunSeconds(2.0f);
    EXPECT_TRUE(HUD::ShowingLost);
}

TEST_F(ChapterThreeRoomTest, OnlyTheAddressedCharacterMovesItsLipsAndEveryIdleUpToTheLastIsDrawn) {
    EnterThree();
    BaseManager::RoomCharacter witch, mickey;
    // The skeletons are assigned before SetUpCharacter, which is handed the character to prepare.
    witch.skeleton = Object("Witch")->GetComponent<Engine::SkeletonAnimation>();
    mickey.skeleton = Object("Mickey")->GetComponent<Engine::SkeletonAnimation>();
    // The 3 is the number of the last idle and must agree with idle-1 to idle-3 in the skeleton
    // template.
    Three()->SetUpCharacter(witch, 3, 1);
    Three()->SetUpCharacter(mickey, 3, 1);
    // Moves both characters and the World on by the same 1/30 second each round, so 0.2 seconds is
    // 6 rounds and 5 seconds is 150.
    auto frames = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30.0f); ++i) {
            Three()->AnimateCharacter(witch, "Witch", 1.0f / 30.0f, false);
            Three()->AnimateCharacter(mickey, "Mickey", 1.0f / 30.0f, false);
            Step();
        }
    };
    Three()->TalkTo("Mickey", "mickey.first", "mickey.options");
    EXPECT_TRUE(Tools::GetPrefBool("CharacterTalkedMickey"));
    // One flag covers the whole dialog and both characters are animated under it, so only the name
    // given to TalkTo decides whose lips move.
    Dialog().OpponentTalking = true;
    frames(0.2f);
    EXPECT_EQ(Track(mickey, 1), "talk");
    EXPECT_EQ(Track(witch, 1), "") << "not addressed";
    Dialog().OpponentTalking = false;
    // Starts "talk-stop" directly, with no frame between, and forgets the talker.
    Three()->EndConversation(mickey);
    EXPECT_EQ(Track(mickey, 1), "talk-stop");
    EXPECT_TRUE(Three()->currentTalker.empty());

    std::set<std::string> idles;
    // Idles are drawn at random, so track 0 is sampled 40 times over 200 simulated seconds. If the
    // samples were even and independent, missing one of three idles would be less likely than one
    // in a million.
    for (int i = 0; i < 40; ++i) {
        frames(5.0f);
        idles.insert(Track(witch, 0));
    }
    // A sample may fall where no idle is playing, which Track reports as an empty name.
    idles.erase("");
    EXPECT_EQ(idles, (std::set<std::string>{"idle-1", "idle-2", "idle-3"}));
}

TEST_F(ChapterThreeRoomTest, TheTimePassedStepsNeverReachARoomThatIsGone) {
    // The text file has to be in place before the reload that reads it; MinutesLater takes its
    // wording from there.
    CopyRepoAsset("en/generic_values");
    LocalizationManager::ReloadLocalizedText();
    EnterThree();
    int calls = 0;
    // Each callback adds one, so 2 after nine seconds means that both have run.
    Three()->ShowTimePassed(15, [&] { ++calls; }, [&] { ++calls; }, 3);
    RunSeconds(9.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_NE(ChapterThreeManager::MinutesLater(15).find("15"), std::string::npos);

    Three()->ShowTimePassed(15, [&] { ++calls; }, [&] { ++calls; }, 3);
    EnterRoom();  // the room goes before the middle of the cut
    RunSeconds(9.0f);
    // Still 2: neither callback of the second cut ran, though as much time passed as in the first.
    EXPECT_EQ(calls, 2);
}

TEST_F(ChapterThreeRoomTest, TheParkAmbienceRisesFromSilenceAndWaitsForRegularMusicToEnd) {
    EnterThree();
    SoundsManager* sounds = SoundsManager::Instance();
    // The source starts near silence and after 3.5 seconds stands at 0.2 times the music volume,
    // which is 0.2 at the default setting of 1.
    ChapterThreeManager::StartParkAmbience();
    Engine::AudioSource* park = sounds->FindAudioSource("AmusementParkAmbience");
    ASSERT_NE(park, nullptr);
    EXPECT_TRUE(park->loop);
    EXPECT_LT(park->volume(), 0.01f);
    RunSeconds(3.5f);
    EXPECT_NEAR(park->volume(), 0.2f * Tools::GetPrefGlobalFloat("VolumeMusic", 1.0f), 0.02f);

    // The first source is removed so that the last check can only see one started by the second
    // call.
    sounds->DestroyAudioSource(MusicFx::AmusementParkAmbience);
    sounds->PlayMusic(MusicFx::Thriller1, false);
    Step();
    ChapterThreeManager::StartParkAmbience();
    EXPECT_FALSE(sounds->IsPlaying(MusicFx::AmusementParkAmbience)) << "a thriller plays";
}

}  // namespace
