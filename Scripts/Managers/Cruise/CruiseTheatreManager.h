#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// The ship's theatre: a band that plays the same song over and over, the bar's thread roll and
// the closet with the helium and the balloon. Banging the dish with the spoon drives the band off
// and leaves their tuner behind.
class CruiseTheatreManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    // Whole seconds of silence before each song, both ends drawn.
    static constexpr int MaxPause = 5;

    Engine::Ref<Engine::SkeletonAnimation> drummer;
    Engine::Ref<Engine::SkeletonAnimation> guitarist;
    Engine::Ref<Engine::SkeletonAnimation> singer;
    Engine::RoutineHandle playingArtists;
    bool playing = false;  // the song is on (false during the pause before it)
    bool opening = false;  // the closet's fade runs

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void OnDestroy() override;

    Engine::Routine PlayArtists();
    void EventOnEnd();
    Engine::Routine AngryArtists();
    void UseDishOnBand();
    void ExitBandConversation();
    void MiddleCallback();
    void TimePassedEnd();

    void ClickCloset();
    void PickUpHeliumTank();
    void PickUpBalloon();
    void PickUpThreadRoll();
    void PickUpTuner();
    void ClickGuitarist();
    void ClickDrummer();
    void ClickSinger();
    void ToLobby();
    void ToCasino();
    void ReturnHelium();

    // The balloon is out of the closet: carried in one of its forms or tied at the casino's camera.
    static bool BalloonElsewhere();

private:
    void StartPerformance();
    void StopPerformance();
    void Leave(const std::string& scene);
    void ClosetDone();
};
