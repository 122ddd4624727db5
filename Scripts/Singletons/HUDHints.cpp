// The HUD's part of the hints: the hint button and the pager icon's announcement of a new hint.
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"

void HUD::ClickShowPager() {
    if (FadingScene || General::ActionsInactive || IsTutorial()) return;
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch1);
    GameController::Instance()->ShowAdsModal(false);
}

void HUD::PagerIconEffect() {
    Engine::SkeletonAnimation* icon = phoneIconSkeleton.Get();
    if (!pagerIcon || !icon || animatingHint) return;
    icon->gameObject()->SetActive(true);
    icon->SetEnabled(true);
    icon->SetAnimation(0, "exit-1", false);
    if (auto rest = icon->AddAnimation(0, "static", false, 2.0f)) rest->mixDuration = 1.0f;
}
