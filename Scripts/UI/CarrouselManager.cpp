/*
 * Runs the mission-choosing screen around one shared number, index, the position of the middle
 * tape. Start reads it from the prefs and draws the screen from it; Turn starts the turning
 * animation, then moves and stores it. The skeleton's events come back to HandleEvent, which swaps
 * progress bar and coin icon. Choosing goes from SelectMission through a short delay to
 * StartMission, which opens the briefing or a purchase window. Both purchase paths check the
 * coins, charge, unlock and end in ShowSuccessMessage, whose play button leads to StartBriefing.
 */
#include "Scripts/UI/CarrouselManager.h"

#include "Engine/SceneManager.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/CountdownModal.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/SequenceManager.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/MissionUtils.h"
#include "Scripts/Utils/Tools.h"
#include "Scripts/Utils/ToUpperCase.h"

ENGINE_REGISTER_COMPONENT(CarrouselManager);

namespace {

// The turn and the coin icon have a track each, so starting or clearing one leaves the other
// running.
constexpr int kTurnTrack = 0;
constexpr int kIconTrack = 1;
constexpr const char* kIconPrefix = "Icons/coins";

// Null when the bar, its "Fill" child or the child's image is missing; callers test the result
// before using it.
Engine::Image* FillOf(Engine::GameObject* bar) {
    auto* fill = bar ? bar->Find("Fill") : nullptr;
    return fill ? fill->GetComponent<Engine::Image>() : nullptr;
}

}  // namespace

void CarrouselManager::Describe(Engine::TypeInfo& t) {
    t.Field("carrousel", &CarrouselManager::carrousel);
    t.Field("title", &CarrouselManager::title);
    t.Field("titleShadow", &CarrouselManager::titleShadow);
    t.Field("dots", &CarrouselManager::dots);
    t.Field("barProgress", &CarrouselManager::barProgress);
    t.Field("bankButton", &CarrouselManager::bankButton);
    t.Operation("MoveForward", &CarrouselManager::MoveForward);
    t.Operation("MoveBackwards", &CarrouselManager::MoveBackwards);
    t.Operation("SelectMission", &CarrouselManager::SelectMission);
    t.Operation("OnClickBack", &CarrouselManager::OnClickBack);
    t.Operation("ShowBankModal", &CarrouselManager::ShowBankModal);
    t.Operation("StartMission", &CarrouselManager::StartMission);
}

// The remainder of a negative number is negative in C++, hence the added kTapes and the second
// remainder: -1 gives -1, then 12, and 13 gives 0. Callers can therefore pass index - 1 or index +
// 2 without checking the ends.
int CarrouselManager::GetIndex(int v) { return ((v % kTapes) + kTapes) % kTapes; }

// The position is wrapped to 0 to 12 but not compared with the list's size, so the mission list
// must hold at least 13 entries.
std::string CarrouselManager::MissionAt(int i) const { return Tools::GetAllMissions()[GetIndex(i)]; }

// The attachment names and the mission list are matched by position alone, so both must keep the
// same order. A locked mission at position 2 gives "VHS-3_lock".
std::string CarrouselManager::TapeAttachment(int i) {
    const int at = GetIndex(i);
    const bool locked = !MissionUtils::IsMissionUnlocked(Tools::GetAllMissions()[at]);
    return std::string(missions[at]) + (locked ? "_lock" : "");
}

void CarrouselManager::Start() {
    HUD::DestroyIfExists();
    // This comes before the first question about locks, so Cruise already appears without its
    // padlock on the visit that follows finishing Bank.
    if (MissionUtils::IsFinished(Missions::Bank)) MissionUtils::UnlockMission(Missions::Cruise);
    // With nothing stored the first tape is in the middle; a stored number outside 0 to 12 is
    // wrapped into it.
    index = GetIndex(Tools::GetPrefGlobalInt(PrefsKeys::CurrentCarrouselIndex, 0));
    const std::string mission = MissionAt(index);
    if (MissionUtils::IsMissionUnlocked(mission)) {
        UpdatePercentage(mission);
    } else {
        // A locked tape has no progress to show: the bar is faded out with a duration of zero and
        // the resting coin icon takes its place.
        FadeBarProgress(0.0f, 0.0f);
        PlayIcon("-static");
    }
    UpdarteDots();
    // With no turn under way there is no fourth tape to prepare, so the back attachment is left as
    // it is.
    UpdateAnimations("static", GetIndex(index - 1), GetIndex(index + 1), std::nullopt);
    UpdateTitle();
    if (bankButton) bankButton->SetActive(!MissionUtils::IsMissionUnlocked(Missions::Bank));
    if (carrousel) carrousel->onEvent.Subscribe(Engine::Bind(this, &CarrouselManager::HandleEvent));
    WindowStack::SetSceneHandler(this, Engine::Bind(this, &CarrouselManager::OnBackKey));
}


void CarrouselManager::PlayIcon(const char* phase) {
    if (carrousel) carrousel->SetAnimation(kIconTrack, std::string(kIconPrefix) + phase, false);
}

// The middle tape is taken from index itself, while the neighbours come as arguments. A caller
// that changes index must therefore do so after this call, as Turn does.
void CarrouselManager::UpdateAnimations(const std::string& anim, int iLeft, int iRight, std::optional<int> iBack) {
    if (!carrousel) return;
    carrousel->SetAttachment("VHS-Left", TapeAttachment(iLeft));
    carrousel->SetAttachment("VHS-Mid", TapeAttachment(index));
    carrousel->SetAttachment("VHS-Right", TapeAttachment(iRight));
    if (iBack) carrousel->SetAttachment("VHS-Back", TapeAttachment(*iBack));
    carrousel->SetAnimation(kTurnTrack, anim, false);  // no mix: the tapes jump to the new pose
}

void CarrouselManager::UpdateTitle() {
    const std::string text = ToUpperCase::Upper(Tools::GetString(MissionAt(index) + "MissionTitle"));
    if (title) title->text = text;
    if (titleShadow) titleShadow->text = text;
}

// The cast keeps the comparison between signed numbers. Empty references are skipped, and with
// fewer than 13 dots the later positions simply have no pink one.
void CarrouselManager::UpdarteDots() {
    for (size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->color = static_cast<int>(i) == index ? pink : semiTransp;
}

// The bar takes a fraction from the percentage: 45 gives 0.45. A finished mission gets a full bar
// even if its percentage is below 100, and figures above 100 are held at 1.
void CarrouselManager::UpdatePercentage(const std::string& mission) {
    const int p = Tools::GetMissionPercentage(mission);
    UpdateProgressBar(p < 100 && !MissionUtils::IsFinished(mission) ? static_cast<float>(p) / 100.0f : 1.0f);
}

void CarrouselManager::UpdateProgressBar(float val) {
    if (auto* fill = FillOf(barProgress.Get())) fill->fillAmount = val;
}

// The bar's own image and its fill are separate images, so both need the fade; either may be
// missing.
void CarrouselManager::FadeBarProgress(float alpha, float speed) {
    if (!barProgress) return;
    if (auto* image = barProgress->GetComponent<Engine::Image>()) Engine::Tweens::FadeImage(image, alpha, speed);
    if (auto* fill = FillOf(barProgress.Get())) Engine::Tweens::FadeImage(fill, alpha, speed);
}

// Turning: the attachments are set for the old middle, the turn moves the tapes; title and dots at once.

void CarrouselManager::Turn(const char* anim, int step) {
    SoundsManager::PlayEffect(SoundFx::Whoosh3);
    // The back slot holds the tape that comes into view, two steps away. Forward from 12 the slots
    // are left 11, middle 12, right 0 and back 1, and index then becomes 0. Backward from 0 the
    // back slot gets 11 and index becomes 12.
    UpdateAnimations(anim, GetIndex(index - 1), GetIndex(index + 1), GetIndex(index + 2 * step));
    index = GetIndex(index + step);
    // Stored at each turn, so a reload of the scene, as after a purchase, comes back to the same
    // tape.
    Tools::SetPrefGlobalInt(PrefsKeys::CurrentCarrouselIndex, index);
    UpdateTitle();
    UpdarteDots();
}

void CarrouselManager::MoveForward() { Turn("forward", 1); }

void CarrouselManager::MoveBackwards() { Turn("backward", -1); }

// Turn moves index right after starting the animation, so during a turn the tape asked about here
// is the new middle one, and left and right are its neighbours.
void CarrouselManager::HandleEvent(Engine::TrackEntry&, const Engine::SkeletonEvent& e) {
    const bool leftOpen = MissionUtils::IsMissionUnlocked(MissionAt(index - 1));
    const bool rightOpen = MissionUtils::IsMissionUnlocked(MissionAt(index + 1));
    const std::string mission = MissionAt(index);
    if (MissionUtils::IsMissionUnlocked(mission)) {
        if (e.name == "icon-out") {
            FadeBarProgress(0.0f, kBarFade);
        } else if (e.name == "icon-in") {
            // Always the middle tape's own figure, even between two locked neighbours.
            UpdatePercentage(mission);
            FadeBarProgress(1.0f, kBarFade);
        }
        // The middle tape is unlocked, so the coin icon's track is emptied at once, whichever
        // event came in.
        if (carrousel) carrousel->SetEmptyAnimation(kIconTrack, 0.0f);
        return;
    }
    // From here the middle tape is locked. The bar fades out, "icon-in" brings the coin icon, and
    // "icon-out" plays its exit just when both neighbours are locked too.
    FadeBarProgress(0.0f, kBarFade);
    if (e.name == "icon-in") PlayIcon("-in");
    else if (e.name == "icon-out" && !leftOpen && !rightOpen) PlayIcon("-out");
}

// Choosing.

void CarrouselManager::SelectMission() {
    // Further taps are ignored until StartMission clears the flag, so one choice cannot queue two
    // starts.
    if (clicking) return;
    clicking = true;
    // After a turn the attachments still belong to the old middle. They are set again around the
    // present index, with the resting pose, before "feed" takes over the same track.
    UpdateAnimations("static", GetIndex(index - 1), GetIndex(index + 1), std::nullopt);
    SoundsManager::PlayEffect(SoundFx::Whoosh2);
    if (carrousel) carrousel->SetAnimation(kTurnTrack, "feed", false);
    Invoke("StartMission", kStartDelay);
}

void CarrouselManager::StartMission() {
    // Cleared before either path, so after a cancelled purchase the tape can be chosen again.
    clicking = false;
    const std::string mission = MissionAt(index);
    if (MissionUtils::IsMissionUnlocked(mission)) StartBriefing(mission);
    else AskToBuy(mission);
}

// Buying a locked mission buys every locked one before it too.

void CarrouselManager::AskToBuy(const std::string& mission) {
    // This price is for the window's text; BuyMission works it out again when the player confirms.
    const int price = MissionUtils::GetCoinsToMission(mission);
    GenericUIModal* modal = GenericUIModal::Create();
    if (!modal) return;
    // A price of 15 takes the first text, 16 the second.
    const char* body = price < 16 ? "buy_mission_body_2" : "buy_mission_body";
    modal->Show(Tools::GetString("buy_mission_title"), Tools::GetString(body, {std::to_string(price)}),
                Tools::GetString("Buy"), Tools::GetString("Cancel"),
                Engine::BindTo(this, [this, mission] { BuyMission(mission); }),
                [mission] { Tools::LogAnalyticsEvent("MissionBuy", mission, "Cancel"); });
}

void CarrouselManager::BuyMission(const std::string& mission) {
    const int price = MissionUtils::GetCoinsToMission(mission);
    const int yours = Tools::GetCoins();
    // Coins equal to the price are enough: 30 coins for a price of 30 leave 0. Too few coins
    // change nothing but the analytics.
    if (yours < price) {
        Tools::LogAnalyticsEvent("MissionBuy", mission, "Not Enough Coins");
        ShowNotEnoughCoinsModal(yours, price);
        return;
    }
    Tools::LogAnalyticsEvent("MissionBuy", mission, std::to_string(price));
    Tools::UpdateCoins(-price);
    // Unlocks up to and including the target, matching the price, which covers the same range.
    MissionUtils::UnlockMissionsToTarget(mission);
    ShowSuccessMessage(mission);
}

void CarrouselManager::ShowNotEnoughCoinsModal(int yourCoins, int coins) {
    if (GenericUIModal* modal = GenericUIModal::Create())
        modal->Show(Tools::GetString("not_enough_coins_title"),
                    Tools::GetString("not_enough_coins_body", {std::to_string(yourCoins), std::to_string(coins)}),
                    Tools::GetString("Ok"), std::nullopt, nullptr, nullptr);
}

// Called after the coins are taken and the mission is unlocked; if no window can be made, the
// purchase still stands. Play goes straight to the briefing without asking about the lock again.
// Cancel loads this scene anew, so Start redraws the tapes without the padlocks just removed.
void CarrouselManager::ShowSuccessMessage(const std::string& mission) {
    GenericUIModal* modal = GenericUIModal::Create();
    if (!modal) return;
    modal->Show(Tools::GetString("PurchaseSuccessTitle"), Tools::GetString("new_missions_available"),
                Tools::GetString("play"), Tools::GetString("Cancel"),
                Engine::BindTo(this, [this, mission] { StartBriefing(mission); }),
                [] { Engine::SceneManager::LoadScene(Scenes::Carrousel); });
}

void CarrouselManager::StartBriefing(const std::string& mission) {
    // Set before either path leaves the scene, so the choice is already in place when the next one
    // loads.
    General::SelectedMision = mission;
    // The first visit to Mine loads sequence 2, marks it as seen and skips the briefing call;
    // later visits go on to the briefing.
    if (mission == Missions::Mine && !Tools::GetPrefGlobalBool(PrefsKeys::Sequence2Seen, false)) {
        SequenceManager::Load(2, false);
        Tools::SetPrefGlobalBool(PrefsKeys::Sequence2Seen, true);
        return;
    }
    if (MenuController* menu = MenuController::Instance())
        menu->LoadAsyncScene(Scenes::MissionBriefing, MenuController::OverlayAlpha);
}

// Bank before its release: the countdown, with its purchase for a fixed price. An unlocked Bank is
// never sold again.
void CarrouselManager::ShowBankModal() {
    if (MissionUtils::IsMissionUnlocked(Missions::Bank)) return;
    CountdownModal* modal = CountdownModal::Create();
    if (!modal) return;
    modal->Show(Missions::Bank, General::MissionCoins, Engine::BindTo(this, [this] { BuyBank(); }), nullptr);
}

void CarrouselManager::BuyBank() {
    // Asked again although ShowBankModal has checked: Bank may have been unlocked while the
    // countdown window stood open, and the coins must not be taken twice.
    if (MissionUtils::IsMissionUnlocked(Missions::Bank)) return;
    // The fixed price replaces the sum GetCoinsToMission would give, and just Bank is bought, not
    // the locked missions before it.
    const int price = General::MissionCoins;
    const int yours = Tools::GetCoins();
    if (yours < price) {
        ShowNotEnoughCoinsModal(yours, price);
        return;
    }
    Tools::LogAnalyticsEvent("MissionBuyCountdownBank", Missions::Bank, std::to_string(price));
    Tools::UpdateCoins(-price);
    Tools::SetPrefGlobalBool(std::string(Missions::Bank) + "Enabled", true);
    MissionUtils::BuyMission(Missions::Bank);
    ShowSuccessMessage(Missions::Bank);
}

void CarrouselManager::OnClickBack() {
    SoundsManager::PlayEffect(SoundFx::ButtonClick);
    Engine::SceneManager::LoadScene(Scenes::Menu);
}

void CarrouselManager::OnBackKey() { Engine::SceneManager::LoadScene(Scenes::Menu); }
