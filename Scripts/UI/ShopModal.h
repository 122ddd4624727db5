#pragma once

#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The coin shop: the balance and one free coin for a watched rewarded advertisement.
class ShopModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* TemplatePath = "Prefabs/Common/ShopModal";
    static constexpr int SortingOrder = 8;

    static void Describe(Engine::TypeInfo& t);

    static inline const WindowShowing<ShopModal> Showing{};  // one is on the window stack

    Action possitiveCallback, negativeCallback;
    Engine::Ref<Engine::Text> coins;
    Engine::Ref<Engine::Text> totalRewardCoins;
    bool showingRewarded = false;

    // Opens a new shop from its template; null (logged) when the template is unusable.
    static ShopModal* Create();
    void CreateShop() { Create(); }

    void Awake() override;

    void Show(Action posCallback, Action negCallback);
    void OnClickPositive();
    void OnClickNegative();
    void Close();
    void Destroy();
    void GetFreeCoins();
    void ProcessRewarded(bool success);

private:
    Engine::Routine RewardAfterAd(bool success);
};
