/*
 * Stores values with the UTC time of their storing; Get compares that time with the present and
 * erases what has expired.
 */
#include "Zeph/Cache.h"

#include "Zeph/Base.h"

namespace Zeph {

void Cache::Set(const std::string& key, const Value& value) { data[key] = Item{value, Base::TimeUTC()}; }

std::optional<Value> Cache::Get(const std::string& key) {
    auto it = data.find(key);
    if (it == data.end()) return std::nullopt;
    const int64_t ageTicks = Base::TimeUTC().Ticks() - it->second.timestamp.Ticks();
    // Widened before multiplying, since 300 seconds are already 3,000,000,000 ticks.
    if (ageTicks < static_cast<int64_t>(expireSeconds) * 10'000'000) return it->second.value;
    Flush(key);
    return std::nullopt;
}

}  // namespace Zeph
