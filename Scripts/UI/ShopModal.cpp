/*
 * Shows the coin balance and pays out coins for a watched advertisement. GetFreeCoins starts the
 * advertisement, its answer waits in RewardAfterAd, and ProcessRewarded credits the coins and puts
 * a result message in the shop's place. That message gets Create as a callback, which opens a new
 * shop. The balance text is written only in Awake, so it is the new shop that shows the changed
 * balance.
 */
#include "Scripts/UI/ShopModal.h"

#include <string>

#include "Engine/Canvas.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Resources.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(ShopModal);

namespace {

constexpr const char* kEvent = "ShopModal";
constexpr float kBackdropAlpha = 0.7f;
constexpr float kRewardDelay = 0.5f;

void LogShop(const std::string& name, const std::string& value) {
    RemoteConfigManager::Instance()->LogAnalyticsEvent(kEvent, name, value);
}

}  // namespace

void ShopModal::Describe(Engine::TypeInfo& t) {
    t.Field("coins", &ShopModal::coins);
    t.Field("totalRewardCoins", &ShopModal::totalRewardCoins);
    t.Operation("OnClickPositive", &ShopModal::OnClickPositive);
    t.Operation("OnClickNegative", &ShopModal::OnClickNegative);
    t.Operation("Close", &ShopModal::Close);
    t.Operation("GetFreeCoins", &ShopModal::GetFreeCoins);
    // The registered name differs from the method: "Create" runs CreateShop, the void member that
    // wraps the static Create.
    t.Operation("Create", &ShopModal::CreateShop);
}

ShopModal* ShopModal::Create() {
    ShopModal* shop = InstantiateTemplate<ShopModal>(TemplatePath);
    if (shop) shop->Show({}, {});
    return shop;
}

void ShopModal::Awake() {
    // Clears away a message window found under this name, such as the result message from which a
    // new shop is opened.
    if (auto* message = Engine::GameObject::FindGlobal("GenericUIModal")) Engine::Destroy(message);
    if (coins) coins->text = std::to_string(Tools::GetCoins());
    gameObject()->SetName("ShopModal");
    if (auto* canvas = gameObject()->GetComponent<Engine::Canvas>()) canvas->sortingOrder = SortingOrder;
}

void ShopModal::Show(Action posCallback, Action negCallback) {
    LogShop("Status", "Open");
    if (totalRewardCoins) totalRewardCoins->text = std::to_string(General::RewardedAdCoins);
    possitiveCallback = std::move(posCallback);
    negativeCallback = std::move(negCallback);
    auto* panel = gameObject()->Find("Panel");
    // The zero duration puts the backdrop at its alpha without a visible fade. A template lacking
    // the panel or its image is only logged, and the shop still opens.
    if (auto* image = panel ? panel->GetComponent<Engine::Image>() : nullptr)
        Engine::Tweens::FadeImage(image, kBackdropAlpha, 0.0f);
    else
        Engine::Debug::LogMiss("shop backdrop", "ShopModal/Panel");
    WindowStack::Open(this, Engine::Bind(this, &ShopModal::Close));
}

void ShopModal::OnClickPositive() {
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch1);
    // Either callback may be empty, as both are when the shop comes from Create; the button then
    // just closes the window. A callback runs before Close, so the shop is still on the window
    // stack during it.
    if (possitiveCallback) possitiveCallback();
    Close();
}

void ShopModal::OnClickNegative() {
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch2);
    if (negativeCallback) negativeCallback();
    Close();
}

void ShopModal::Close() {
    LogShop("Status", "Close");
    Destroy();
}

void ShopModal::Destroy() {
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}

void ShopModal::GetFreeCoins() {
    LogShop("FreeCoins", "Start");
    showingRewarded = true;
    AdsManager* ads = AdsManager::Instance();
    ads->ShowingAd = true;
    // A shop closed while the advertisement runs takes no answer.
    ads->ShowRewardedAd(Engine::BindTo(this, [this](bool success) { StartRoutine(RewardAfterAd(success)); }));
}

// Even an answer given at once is handled at least one frame and half a second later, never inside
// the advertisement's own callback.
Engine::Routine ShopModal::RewardAfterAd(bool success) {
    co_await Engine::NextFrame();
    co_await Engine::WaitForSeconds(kRewardDelay);
    ProcessRewarded(success);
}

void ShopModal::ProcessRewarded(bool success) {
    std::string titleText, bodyText;
    if (success) {
        LogShop("FreeCoins", "Success");
        titleText = Tools::GetString("PurchaseSuccessTitle");
        bodyText = Tools::GetString("PurchaseSuccessAdsBody", {std::to_string(General::RewardedAdCoins)});
        // The same constant feeds the shop's label, the message and this credit, so the amounts
        // agree. The credit comes before the message is created and does not depend on it.
        Tools::UpdateCoins(General::RewardedAdCoins);
    } else {
        LogShop("FreeCoins", "Fail");
        titleText = Tools::GetString("PurchaseFailedTitle");
        bodyText = Tools::GetString("PurchaseFailedBody");
    }
    Destroy();
    if (auto* result = GenericUIModal::Create()) {
        // The callback captures nothing and calls a static method, so it does not need this shop,
        // which is already on its way out.
        result->Show(titleText, bodyText, Tools::GetString("Ok"), std::nullopt, [] { Create(); }, {});
        result->CenterPosbutton();
    }
    Close();
}
