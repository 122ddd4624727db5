#pragma once

#include "Scripts/Constants/ConstantNames.h"

// Save-store keys shared by all missions: some are global entries, others are used by every
// mission in its own dictionary (the operation that reads or writes a key decides its scope).
// A few also name the standard container objects of a room (Spot, Spotlights, SceneElements,
// Shouts, People, Police, Items). PickedItem is a prefix for an item id; MissionUnlocked and
// MissionBought are suffixes behind a mission name.
#define PREFS_KEYS(NAME, VALUE) \
    NAME(CurrentLanguage) NAME(LanguageIndex) NAME(FullScreen) NAME(CurrentMission) NAME(FrozenDialogs) \
    NAME(VolumeMusic) NAME(VolumeVoices) NAME(VolumeSfx) NAME(Resolution) NAME(Coins) NAME(ProgressTune) \
    NAME(AmusementParkEnabled) NAME(RocketryEnabled) NAME(BankEnabled) VALUE(HintDepth, "hint_depth") \
    NAME(CharacterTalked) NAME(HotspotShown) NAME(Sequence2Seen) NAME(Sequence1Seen) NAME(Sequence3Seen) \
    NAME(Sequence4Seen) NAME(FullIntro) NAME(NumberIntro) NAME(LastScenePlayedGlobal) \
    NAME(LastMissionPlayedGlobal) NAME(LastScenePlayed) NAME(NewGame) NAME(GamesLoggedInIOS) \
    NAME(AutoLogin) NAME(CloudLoaded) NAME(AdTracking) NAME(CannonTestFlight) \
    NAME(LatestMissionUnlocked) NAME(ShowingFinishMission) NAME(OpenGameFirstTime) NAME(Success) \
    NAME(Lost) NAME(LostKey) NAME(ProcessingPolice) NAME(RabbitDown) NAME(PinsDown) NAME(PinkBearDown) \
    NAME(GreenBearDown) NAME(BigBallDown) NAME(Spot) NAME(Spotlights) NAME(SceneElements) NAME(Shouts) \
    NAME(People) NAME(Police) NAME(Items) NAME(CurrentCarrouselIndex) VALUE(PickedItem, "picked_item_") \
    NAME(PagerUsed) NAME(SuccessProcessed) NAME(MissionFinished) VALUE(MissionUnlocked, "_unlocked") \
    VALUE(MissionBought, "_bought") NAME(VoiceOverSuccessListened) NAME(VoiceOverContentListened) \
    NAME(ShownMedal) NAME(ShownStamp) NAME(RateMessageCant) NAME(RateMessageClose) NAME(RateMessageDone) \
    NAME(AchievementGuardDead) NAME(AchievementRangerDead) NAME(AchievementTossGuyDead) \
    NAME(AchievementBossDead) NAME(AchievementMinerDead) NAME(AchievementGardnerDead) \
    NAME(AchievementChefDead) NAME(AchievementNurseDead) NAME(AchievementManDeckDead) \
    NAME(AchievementSellerDead) NAME(CantInterstitials) NAME(CantRewarded) NAME(GarbageAmusementPark) \
    NAME(GarbageRocketry) NAME(GarbageDiner) NAME(GarbageAirport) NAME(AirportCannon) \
    NAME(EmailConfirmed) NAME(EmailSent) NAME(EmailCode) NAME(Email) NAME(EmailLogin) \
    NAME(ShownLoginWarn) NAME(OpenDummyFirstTime)

class PrefsKeys {
public:
    CONSTANT_TEXTS(PREFS_KEYS)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS);
};
