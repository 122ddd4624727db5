#include "Scripts/UI/BannerLayout.h"

#include "Engine/Debug.h"
#include "Scripts/Singletons/AdsManager.h"

void BannerLayout::MakeRoom(Engine::GameObject* window, float width) {
    if (auto* content = window->Find("Panel/Content"))
        // The offset counts from the window's middle, where the content stands: it stays on screen.
        content->transform().localPosition.x = 0.5f * width + static_cast<float>(static_cast<int>(-0.25f * width));
    else
        Engine::Debug::LogMiss("window content", window->name() + "/Panel/Content");
    AdsManager::Instance()->SetBannerToRight();
    AdsManager::Instance()->ShowBanner();
}
