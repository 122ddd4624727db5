#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"
#include "Zeph/DateTime.h"

// The countdown to a mission's release: days, hours, minutes and seconds left, refreshed every
// frame, with an offer to unlock the mission at once for coins. At the release moment (the
// remote "<Mission>Date", against the game's web time) the mission opens for free with its
// briefing. A date that cannot be read means the release is unknown: no figures, no free unlock.
class CountdownModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* TemplatePath = "Prefabs/Common/CountdownModal";
    static constexpr const char* Unknown = "--";

    static void Describe(Engine::TypeInfo& t);
    static CountdownModal* Create();

    static inline const WindowShowing<CountdownModal> Showing{};

    Action possitiveCallback, negativeCallback;
    std::optional<Zeph::DateTime> targetTime;  // none: the release date is unknown
    Engine::Ref<Engine::Text> days, hours, minutes, seconds;
    Engine::Ref<Engine::Text> daysStr, hoursStr, minutesStr, secondsStr;
    Engine::Ref<Engine::Text> cancelButtonText, body;
    std::string mission;

    void Awake() override;
    void Update() override;

    void Show(const std::string& pMission, int coins, Action posCallback, Action negCallback);
    void OnClickPositive();
    void OnClickNegative();
    // Safe to call more than once: only the first closes.
    void Close();
    void Destroy();

    // "yyyy-MM-dd HH:mm:ss" exactly, taken as UTC; none for anything else.
    static std::optional<Zeph::DateTime> ParseDate(const std::string& text);
    struct Figures {
        int64_t days;
        int hours, minutes, seconds;
    };
    static Figures FiguresOf(int64_t secondsLeft);
    // At least two digits: 5 is "05", 123 stays "123".
    static std::string TwoDigits(int64_t value);

    void ShowFigures(const Figures& f);

private:
    void ShowUnknown();
    bool closed_ = false;
};
