/*
 * Holds the Mansion mission's key strings, start time and totals as compile-time constants that
 * need no instance.
 */
#pragma once

// Keys of the Mansion mission's own dictionary.
class PrefsKeysMansion {
public:
    static constexpr const char* ClockMinutes = "ClockMinutes";
    static constexpr const char* ClockHour = "ClockHour";
    static constexpr const char* ThrowSmoke = "ThrowSmoke";
    // Together with DefaultStartMinutes this gives a start time of 9:04.
    static constexpr int DefaultStartHour = 9;
    static constexpr int DefaultStartMinutes = 4;
    static constexpr const char* AvoidUpdateClock = "AvoidUpdateClock";
    static constexpr float TotalPrefs = 36.0f;
    static constexpr float TotalPrefsExtras = 7.0f;
};
