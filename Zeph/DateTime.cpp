/*
 * Converts between calendar dates and a signed count of 100-nanosecond ticks. FromDate turns a
 * date into whole days from the Unix epoch, shifts them to year 1 and scales them to ticks; the
 * readers divide the ticks back into days and run the inverse conversion. UnixEpochDays bridges
 * the two day counts, so it is added on the way in and subtracted on the way out.
 */
#include "Zeph/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace Zeph {

namespace {

constexpr int64_t TicksPerDay = DateTime::TicksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t UnixEpochDays = 719162;

// Days since 1970-01-01 of a civil date (the well-known era-based conversion).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so January and February belong to the year before and the leap
    // day comes last. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
    // 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    // The negative branch makes the division round down, which keeps doe within 0 to 146096 for
    // days before the shifted origin.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + UnixEpochDays;
    return DateTime(days * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond);
}

DateTime DateTime::UtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(ticks + UnixEpochDays * TicksPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick, as a cast alone would drop one when the product lands just below
    // a whole number.
    return DateTime(ticks_ + static_cast<int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond))));
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(ticks_ / TicksPerDay - UnixEpochDays).year); }

std::string DateTime::ToString() const {
    const Civil c = CivilFromDays(ticks_ / TicksPerDay - UnixEpochDays);
    const int64_t secs = (ticks_ % TicksPerDay) / TicksPerSecond;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(c.year), c.month,
                  c.day, static_cast<long long>(secs / 3600), static_cast<long long>(secs / 60 % 60),
                  static_cast<long long>(secs % 60));
    return buf;
}

std::string DateTime::ToLongDateString() const {
    static const char* const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    const int64_t dayNumber = ticks_ / TicksPerDay;  // 0001-01-01 was a Monday
    const Civil c = CivilFromDays(dayNumber - UnixEpochDays);
    char buf[64];
    // Day 0 picks index 0, Monday; 2022-01-01 is day 738155, remainder 5, Saturday.
    std::snprintf(buf, sizeof buf, "%s, %02u %s %04lld", days[dayNumber % 7], c.day, months[c.month - 1],
                  static_cast<long long>(c.year));
    return buf;
}

}  // namespace Zeph
