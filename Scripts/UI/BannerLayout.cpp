#include "Scripts/UI/BannerLayout.h"

#include "Engine/Debug.h"
#include "Scripts/Singletons/AdsManager.h"

void BannerLayout::MakeRoom(Engine::GameObject* window, float width) {
    if (auto* content = window->Find("Panel/Content"))
        content->transform().localPosition.x = static_cast<float>(static_cast<int>(-0.25f * width));
    else
        Engine::Debug::LogMiss("window content", window->name() + "/Panel/Content");
    AdsManager::Instance()->SetBannerToRight();
    AdsManager::Instance()->ShowBanner();
}
