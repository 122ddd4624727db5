/*
 * Counts down to a mission's release and opens the mission when the time comes. Awake fills the
 * labels, shows placeholders and puts the window on the stack; Show then supplies the mission, its
 * remote date and the button callbacks, and Update leaves the clock alone until it has. From there
 * each frame turns the time left into figures, or unlocks the mission at zero. The buttons, the
 * back key and the release all end in Close.
 */
#include "Scripts/UI/CountdownModal.h"

#include <cctype>

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Singletons/UTC.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/MissionUtils.h"
#include "Scripts/Utils/ToUpperCase.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CountdownModal);

namespace {

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// A unit label: the singular key when the number is exactly 1.
std::string Label(int64_t n, const char* one, const char* many) { return Tools::GetString(n == 1 ? one : many); }

// Expects month in 1 to 12, as it indexes the table. Century years are leap only when divisible by
// 400: 29 February passes for 2000 and 2024 but fails for 1900.
bool DaysInMonthOk(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int most = month == 2 && leap ? 29 : kDays[month - 1];
    return day >= 1 && day <= most;
}

}  // namespace

void CountdownModal::Describe(Engine::TypeInfo& t) {
    t.Field("days", &CountdownModal::days);
    t.Field("hours", &CountdownModal::hours);
    t.Field("minutes", &CountdownModal::minutes);
    t.Field("seconds", &CountdownModal::seconds);
    t.Field("daysStr", &CountdownModal::daysStr);
    t.Field("hoursStr", &CountdownModal::hoursStr);
    t.Field("minutesStr", &CountdownModal::minutesStr);
    t.Field("secondsStr", &CountdownModal::secondsStr);
    t.Field("cancelButtonText", &CountdownModal::cancelButtonText);
    t.Field("body", &CountdownModal::body);
    t.Operation("OnClickPositive", &CountdownModal::OnClickPositive);
    t.Operation("OnClickNegative", &CountdownModal::OnClickNegative);
    t.Operation("Close", &CountdownModal::Close);
}

CountdownModal* CountdownModal::Create() { return InstantiateTemplate<CountdownModal>(TemplatePath); }

void CountdownModal::Awake() {
    gameObject()->SetName("CountdownModal");
    SetText(cancelButtonText, ToUpperCase::Upper(Tools::GetString("Cancel")));
    SetText(daysStr, Tools::GetString("Days"));
    SetText(hoursStr, Tools::GetString("Hours"));
    SetText(minutesStr, Tools::GetString("Minutes"));
    SetText(secondsStr, Tools::GetString("Seconds"));
    ShowUnknown();
    WindowStack::Open(this, Engine::Bind(this, &CountdownModal::Close));
}

void CountdownModal::Show(const std::string& pMission, int coins, Action posCallback, Action negCallback) {
    mission = pMission;
    SetText(body, Tools::GetString("mission_timed_2", {std::to_string(coins)}));
    // The key is the mission's name with "Date" added; a text ParseDate rejects, an empty one
    // included, leaves targetTime without a value.
    const std::string text = RemoteConfigManager::Instance()->GetStringRemoteConfigParameter(pMission + "Date");
    targetTime = ParseDate(text);
    if (!targetTime) Engine::Debug::LogWarning("CountdownModal: unreadable release date of " + pMission);
    // The buy offer stays even when the date is unknown.
    possitiveCallback = std::move(posCallback);
    negativeCallback = std::move(negCallback);
}

void CountdownModal::Update() {
    // The back key first; once closed, this frame does nothing more.
    WindowStack::HandleBackKey();
    // Checked after the back key, which may just have closed the window. The mission is empty
    // until Show has run.
    if (closed_ || mission.empty()) return;
    if (!targetTime) {
        ShowUnknown();
        return;
    }
    // Divided as doubles so the fraction of a second survives: with 0.4 s left the figures read
    // 00, but the release still waits for zero.
    const double left = static_cast<double>(targetTime->Ticks() - UTC::Instance()->Now().Ticks()) /
                        static_cast<double>(Zeph::DateTime::TicksPerSecond);
    if (left <= 0.0) {
        // Unlock and selection come before the briefing is loaded, so both are in place when it
        // opens. Without a menu the mission is still unlocked and the window closes, but no scene
        // is loaded.
        Tools::SetPrefGlobalBool(mission + "Enabled", true);
        MissionUtils::BuyMission(mission);
        General::SelectedMision = mission;
        if (MenuController* menu = MenuController::Instance())
            menu->LoadAsyncScene(Scenes::MissionBriefing, MenuController::OverlayAlpha);
        Close();
        return;
    }
    ShowFigures(FiguresOf(static_cast<int64_t>(left)));
}

void CountdownModal::ShowFigures(const Figures& f) {
    SetText(days, TwoDigits(f.days));
    SetText(hours, TwoDigits(f.hours));
    SetText(minutes, TwoDigits(f.minutes));
    SetText(seconds, TwoDigits(f.seconds));
    SetText(daysStr, Label(f.days, "Day", "Days"));
    SetText(hoursStr, Label(f.hours, "Hour", "Hours"));
    SetText(minutesStr, Label(f.minutes, "Minute", "Minutes"));
    SetText(secondsStr, Label(f.seconds, "Second", "Seconds"));
}

void CountdownModal::ShowUnknown() {
    for (auto* text : {&days, &hours, &minutes, &seconds}) SetText(*text, Unknown);
}

// Each figure is the whole count of its unit, less what the larger units hold. 93784 seconds give
// 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds. Days have no upper limit, and a
// negative count becomes zero.
CountdownModal::Figures CountdownModal::FiguresOf(int64_t secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    return {secondsLeft / 86400, static_cast<int>(secondsLeft / 3600 % 24), static_cast<int>(secondsLeft / 60 % 60),
            static_cast<int>(secondsLeft % 60)};
}

std::string CountdownModal::TwoDigits(int64_t value) {
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? std::string(2 - digits.size(), '0') + digits : digits;
}

std::optional<Zeph::DateTime> CountdownModal::ParseDate(const std::string& text) {
    // Positions of the separators in "yyyy-MM-dd HH:mm:ss"; every other place is a digit.
    static constexpr char kPattern[] = "dddd-dd-dd dd:dd:dd";
    // sizeof counts the closing null, hence the minus one: exactly 19 characters are accepted.
    if (text.size() != sizeof(kPattern) - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    // The pattern check has left only digits in these places, so stoi finds a number each time and
    // no part can be negative.
    auto number = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (year < 1 || month < 1 || month > 12 || !DaysInMonthOk(year, month, day)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return Zeph::DateTime::FromDate(year, month, day, hour, minute, second);
}

void CountdownModal::OnClickPositive() {
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch1);
    // The callback runs while the window is still open; Close follows even when no callback was
    // given.
    if (possitiveCallback) possitiveCallback();
    Close();
}

void CountdownModal::OnClickNegative() {
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch2);
    if (negativeCallback) negativeCallback();
    Close();
}

void CountdownModal::Close() {
    if (closed_) return;
    // Set before the teardown, so a further call returns at the guard and Update stops counting.
    closed_ = true;
    AdsManager::Instance()->HideBanner();
    Destroy();
}

void CountdownModal::Destroy() {
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}
