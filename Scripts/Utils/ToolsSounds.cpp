#include "Scripts/Utils/Tools.h"
#include "Zeph/Prefs.h"

using Zeph::Value;

float Tools::GetPrefNumber(const std::string& key, float def) {
    const Value v = Zeph::Prefs::Get(GetCurrentMission(), key);
    // A whole level such as 1 is stored as "1" and reads back as an integer.
    if (const auto* f = v.If<float>()) return *f;
    if (const auto* d = v.If<double>()) return static_cast<float>(*d);
    if (const auto* i = v.If<int32_t>()) return static_cast<float>(*i);
    if (const auto* l = v.If<int64_t>()) return static_cast<float>(*l);
    return def;
}
