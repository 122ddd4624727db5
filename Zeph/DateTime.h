#pragma once

#include <cstdint>
#include <string>

namespace Zeph {

// A point in time as a count of 100-nanosecond ticks since 0001-01-01 00:00:00 (UTC here).
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}

    // False for tick counts outside 0001-01-01 to 9999-12-31.
    static constexpr bool IsValidTicks(int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }
    // The start of a calendar day (proleptic Gregorian) plus a time of day.
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UtcNow();

    int64_t Ticks() const { return ticks_; }
    DateTime AddSeconds(double seconds) const;
    int Year() const;
    // "2022-01-01 00:00:01", for messages and tests.
    std::string ToString() const;
    // The invariant long date, "Saturday, 01 January 2022": the time of day is dropped.
    std::string ToLongDateString() const;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    int64_t ticks_ = 0;
};

}  // namespace Zeph
