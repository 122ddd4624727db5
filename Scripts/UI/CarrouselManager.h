#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Color.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"

// The mission carousel ("Carrousel"): the 13 missions as video tapes on a turning skeleton, the
// middle one with its title, progress bar and a row of 13 dots. Locked tapes show their padlock and
// a coin icon instead of the bar. Choosing an unlocked tape opens its briefing (Mine's story first);
// a locked one offers to buy it, with every locked one before it, for coins.
class CarrouselManager : public Engine::Behaviour {
public:
    static constexpr int kTapes = 13;
    static constexpr float kBarFade = 0.3f;
    static constexpr float kStartDelay = 0.25f;
    static constexpr std::array<const char*, kTapes> missions{"VHS-1", "VHS-2",  "VHS-3",  "VHS-4", "VHS-5",
                                                              "VHS-6", "VHS-7",  "VHS-8",  "VHS-9", "VHS-10",
                                                              "VHS-11", "VHS-12", "VHS-13"};
    static constexpr Engine::Color semiTransp{1.0f, 1.0f, 1.0f, 75.0f / 255.0f};
    static constexpr Engine::Color pink{253.0f / 255.0f, 27.0f / 255.0f, 232.0f / 255.0f, 1.0f};

    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> carrousel;
    Engine::Ref<Engine::Text> title, titleShadow;
    int index = 0;
    std::vector<Engine::Ref<Engine::Image>> dots;
    Engine::Ref<Engine::GameObject> barProgress;
    Engine::Ref<Engine::GameObject> bankButton;  // the Bank countdown, offered while Bank is locked
    bool clicking = false;

    void Start() override;

    void MoveForward();
    void MoveBackwards();
    void SelectMission();
    void OnClickBack();
    void ShowBankModal();
    // The back key (Escape) while no window is open: the menu, without a sound.
    void OnBackKey();
    void StartMission();
    void HandleEvent(Engine::TrackEntry& trackEntry, const Engine::SkeletonEvent& e);

    // Every integer onto a position 0 to 12.
    static int GetIndex(int v);
    // The attachment of the tape at position i: its name, with "_lock" while its mission is locked.
    static std::string TapeAttachment(int i);

    void UpdateAnimations(const std::string& anim, int iLeft, int iRight, std::optional<int> iBack);
    void UpdateTitle();
    void UpdarteDots();
    void UpdatePercentage(const std::string& mission);
    void UpdateProgressBar(float val);
    void FadeBarProgress(float alpha, float speed);
    void StartBriefing(const std::string& mission);
    void ShowNotEnoughCoinsModal(int yourCoins, int coins);
    void ShowSuccessMessage(const std::string& mission);

private:
    std::string MissionAt(int i) const;
    void PlayIcon(const char* phase);
    void Turn(const char* anim, int step);
    void AskToBuy(const std::string& mission);
    void BuyMission(const std::string& mission);
    void BuyBank();
};
