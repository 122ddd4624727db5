// GameController's hint operations: the open objective, the hint request, the pager's content and
// the purchase of hint levels with a coin or a rewarded advertisement.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

#include "Engine/Canvas.h"
#include "Engine/GameObject.h"
#include "Engine/Routine.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Help/Pager.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/UI/ShopModal.h"
#include "Scripts/Utils/Tools.h"

using Engine::GameObject;

namespace {

constexpr float kRewardDelay = 0.5f;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Pager* OpenPagerWindow() {
    GameObject* object = GameObject::FindGlobal(Pager::ObjectName);
    return object ? object->GetComponent<Pager>() : nullptr;
}

// A level from 1 on, shown one higher or lower: a damaged one starts at the first.
int HintDepth() { return Tools::GetPrefIntInRange(PrefsKeys::HintDepth, 1, INT32_MAX - 1, 1); }

// An open pager goes now: destroyed at the end of the frame, and no longer found meanwhile, so
// that it neither answers for the next pager nor takes its name.
void RetirePager() {
    if (Pager* old = OpenPagerWindow()) {
        old->Destroy();
        old->gameObject()->SetActive(false);
    }
}

void CloseShop() {
    GameObject* object = GameObject::FindGlobal("ShopModal");
    if (auto* shop = object ? object->GetComponent<ShopModal>() : nullptr) shop->Close();
}

}  // namespace

// The shop opens once the window whose button asked for it has closed, over a room with no window
// left on it.
Engine::Routine GameController::OpenShopAfterWindowCloses() {
    co_await Engine::NextFrame();
    HUD::Instance()->ClickStore();
}

std::string GameController::HintLevelKey(const std::string& mission, const std::string& key, int level) {
    return std::string(prefix) + Lower(mission) + "_" + key + "_" + std::to_string(level);
}

std::optional<std::string> GameController::GetPrefHelp() const {
    const std::string mission = Tools::GetCurrentMission();
    const std::vector<std::string> done = Tools::GetProgressList(mission);
    for (const std::string& key : Tools::GetHelpValues(mission))
        if (std::find(done.begin(), done.end(), key) == done.end()) return key;
    return std::nullopt;
}

int GameController::GetPrefsDepth(const std::string& key) const {
    const std::string mission = Tools::GetCurrentMission();
    int n = 1;
    while (Tools::ContainsString(HintLevelKey(mission, key, n))) ++n;
    return n - 1;
}

bool GameController::PagerBlocked() {
    for (const char* name : {"PauseModal", "ConfigurationModal", "ControlsUIModal"})
        if (GameObject::FindGlobal(name)) return true;
    return false;
}

void GameController::ShowAdsModal(bool) {
    // A purchase under way is answered in its own window first.
    if (GameObject::FindGlobal(HintsModalName)) return;
    const std::string mission = Tools::GetCurrentMission();
    const int depth = HintDepth();
    const std::optional<std::string> open = GetPrefHelp();
    if (mission == Missions::OilStation || !open) {
        ShowPager(depth);
        return;
    }
    if (Tools::GetPrefBool(HintLevelKey(mission, *open, depth)))
        ShowPager(depth);
    else if (depth < 2) {
        moreAds = false;  // a request buys the level it stands at, never a deeper one
        ShowHintsModal();
    } else {
        ShowPager(depth - 1);  // the last level surely bought
    }
}

bool GameController::ShowPager(int depth) {
    if (PagerBlocked()) return false;
    CloseShop();
    // A request while the pager is open closes it.
    if (Pager* open = OpenPagerWindow()) {
        open->Close();
        return false;
    }
    return OpenPager(depth);
}

bool GameController::OpenPager(int depth) {
    CloseShop();
    RetirePager();
    Tools::SetPrefGlobalBool(PrefsKeys::PagerUsed, true);
    DialogController* dialog = HUD::Instance()->dialogController.Get();
    if (dialog && dialog->ShowingDialog) dialog->ClickEmpty();

    Pager* pager = Pager::Create();
    if (!pager) return false;

    const std::string mission = Tools::GetCurrentMission();
    const int extras = Tools::GetMissionExtrasPercentage(mission);
    const std::optional<std::string> open = GetPrefHelp();
    if (Tools::GetPrefBool(PrefsKeys::Success) && (extras >= 100 || !open)) {
        pager->DisableMoreHints();
        pager->Show(true, extras >= 100 ? "help_empty" : "help_put_back");
        return true;
    }
    if (!open) {
        pager->DisableMoreHints();
        pager->Show(true, "help_empty_1");
        return true;
    }

    Tools::SetPrefBool(HintLevelKey(mission, *open, depth), true);
    std::string body;
    if (Tools::ContainsString(HintLevelKey(mission, *open, depth))) {
        for (int level = 1; level <= depth; ++level) {
            const std::string text = Tools::GetString(HintLevelKey(mission, *open, level));
            body += level == depth ? "<b>" + text + "</b>\n" : text + "\n";
        }
    }
    if (!Tools::ContainsString(HintLevelKey(mission, *open, depth + 1))) pager->DisableMoreHints();
    pager->callbackMoreAds = Engine::Bind(this, &GameController::ShowMoreAdsPager);
    pager->Show(true, false, body);
    return true;
}

void GameController::ShowTutorialPager(const std::string& key, std::function<void()> action) {
    if (!HUD::Instance()->IsTutorial()) return;
    Pager* pager = Pager::Create();
    if (!pager) return;
    pager->DisableMoreHints();
    pager->Show(true, true, key, std::move(action));
}

void GameController::ShowMoreAdsPager() {
    RetirePager();  // the pager that asked
    moreAds = true;
    ShowHintsModal();
}

void GameController::ShowHintsModal() {
    if (GameObject::FindGlobal(HintsModalName)) return;  // one purchase at a time
    GenericUIModal* modal = GenericUIModal::Create();
    if (!modal) {
        moreAds = false;
        return;
    }
    modal->gameObject()->SetName(HintsModalName);
    if (auto* canvas = modal->gameObject()->GetComponent<Engine::Canvas>()) canvas->sortingOrder = HintsModalSortingOrder;

    const int coins = Tools::GetCoins();
    const std::string title = Tools::GetString("buy_hint_title");
    if (coins <= 0) {
        auto watch = Engine::BindTo(this, [this] {
            AdsManager::Instance()->ShowRewardedAd(
                Engine::BindTo(this, [this](bool success) { StartRoutine(WaitAndResume(success)); }));
        });
        auto shop = Engine::BindTo(this, [this] {
            moreAds = false;
            StartRoutine(OpenShopAfterWindowCloses());
        });
        modal->Show(title, Tools::GetString("buy_hint_no_coins"), Tools::GetString("yes"), Tools::GetString("store"),
                    std::move(watch), std::move(shop));
        return;
    }
    auto pay = Engine::BindTo(this, [this] { StartRoutine(PayWithCoin()); });
    auto decline = Engine::BindTo(this, [this] { moreAds = false; });
    modal->Show(title,
                Tools::GetString("buy_hint", {std::to_string(coins), std::to_string(General::ItemHintCost)}),
                Tools::GetString("yes"), Tools::GetString("no"), std::move(pay), std::move(decline));
}

void GameController::IncrementAdsDepth() { Tools::SetPrefInt(PrefsKeys::HintDepth, HintDepth() + 1); }

int GameController::PurchasedDepth() {
    if (moreAds) IncrementAdsDepth();
    return HintDepth();
}

Engine::Routine GameController::PayWithCoin() {
    co_await Engine::NextFrame();
    ProcessCoin();
}

// The coin is spent only when the level can be shown; a window in the way leaves balance and depth.
void GameController::ProcessCoin() {
    if (PagerBlocked()) {
        moreAds = false;
        return;
    }
    Tools::UpdateCoins(-General::ItemHintCost);
    const int depth = PurchasedDepth();
    moreAds = false;
    OpenPager(depth);
}

Engine::Routine GameController::WaitAndResume(bool success) {
    co_await Engine::NextFrame();
    co_await Engine::WaitForSeconds(kRewardDelay);
    ProcessRewarded(success);
}

void GameController::ProcessRewarded(bool success) {
    if (success) {
        const int depth = PurchasedDepth();
        if (!PagerBlocked()) {
            OpenPager(depth);
        } else if (const std::optional<std::string> open = GetPrefHelp()) {
            // The advertisement has paid for the level: the next request shows it.
            Tools::SetPrefBool(HintLevelKey(Tools::GetCurrentMission(), *open, depth), true);
        }
    } else {
        ShowResultModal(Tools::GetString("PurchaseFailedTitle"), Tools::GetString("PurchaseFailedBody"));
    }
    moreAds = false;
}

void GameController::ShowResultModal(const std::string& title, const std::string& body) {
    GenericUIModal* modal = GenericUIModal::Create();
    if (!modal) return;
    modal->Show(title, body, Tools::GetString("Ok"), std::nullopt, {}, {});
    modal->CenterPosbutton();
}
