#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/AmusementPark/AmusementParkManager.h"

// The ball-toss stall: its attendant, the pins and four prizes. Plain balls never bring the pins
// down; the painted metal ball does, and wins the fake vomit.
class AmusementParkTossManager : public AmusementParkManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> attendant;
    Engine::Ref<Engine::SkeletonAnimation> prizes;
    RoomCharacter attendantCharacter;

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void Update() override;

    void ClickAttendant();
    void ShowAttendantOptions();
    void ExitAttendantConversation() {}
    void ClickBalls();
    void ClickPins();
    void ClickFakeVomit();
    void PickUpFlyer();
    void PickUpMetallicBallPainted();
    void Left();
    void Right();
    void FakeVomitWon();
    void TossGuyReact();
    void TriggerLostDialog();
    void PlayManHurtSound();

private:
    // A target of the stall: its name, its track on the prizes' skeleton, its animation folder.
    struct Prize {
        const char* name;
        int track;
        const char* anim;
    };
    static const std::vector<Prize>& Prizes();
    static bool PrizeWon() { return Flag(Keys::FakeVomitUsed) || Held(AP::FakeVomit); }
    bool Talked() const;
    void ThrowBallAtPins();
    void ThrowPaintedBall();
    void HitPrize(const Prize& prize);
    void KillAttendant();
    void BallBack();
    void Leave(const std::string& scene);
};
