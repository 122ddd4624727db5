/*
 * Switches named scene objects on and off, works on strings, colours and lists, and answers a few
 * mission lookups. The helpers keep no state of their own: objects are looked up by name on each
 * call, and the stove count is read from the current mission's preferences. A failed object lookup
 * gives null, a log entry or no action. Analytics events are handed on to RemoteConfigManager.
 */
#include <string_view>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Scripts/Constants/Items/Airport.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Utils/Tools.h"

using Engine::GameObject;

// Scene objects.

GameObject* Tools::SetObjectActive(const std::string& key, const std::string& father) {
    // An empty key, a missing parent and a missing child all give null, so the result does not
    // tell a caller which of them it was.
    if (key.empty()) return nullptr;
    GameObject* parent = GameObject::FindGlobal(father);
    if (!parent) return nullptr;
    GameObject* child = parent->Find(key);
    if (child) child->SetActive(true);
    return child;
}

// Goes through the two-argument form with Items as the parent and adds the log entry which that
// form leaves out. An empty key returns first and is not logged.
GameObject* Tools::SetObjectActive(const std::string& key) {
    if (key.empty()) return nullptr;
    GameObject* child = SetObjectActive(key, "Items");
    if (!child) Engine::Debug::LogMiss("object", "Items/" + key);
    return child;
}

void Tools::SetObjectInactive(const std::string& key) {
    if (GameObject* obj = GameObject::FindGlobal(key)) obj->SetActive(false);
}

void Tools::DisableGrabable(const std::string& pName) {
    GameObject* obj = GameObject::FindGlobal(pName);
    auto* interactable = obj ? obj->GetComponent<Interactable>() : nullptr;
    if (interactable)
        interactable->grabable = false;
    else
        Engine::Debug::LogMiss("Interactable", pName);
}

// Tests the starting object itself first, so a name equal to the parent's returns the parent even
// when a descendant shares that name.
GameObject* Tools::FindDeepChild(GameObject* aParent, const std::string& aName) {
    if (!aParent) return nullptr;
    if (aParent->name() == aName) return aParent;
    return aParent->FindDeepChild(aName);
}

// Texts and lists.

std::vector<std::string> Tools::SplitAll(const std::string& text) {
    // One entry per character: a UTF-8 sequence stays whole.
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        // n grows over continuation bytes, those of the form 10xxxxxx: "é" is the two bytes C3 A9
        // and becomes one entry with n = 2.
        size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Engine::Color Tools::ParseColor(const std::string& hexstring) {
    std::string_view digits = hexstring;
    if (digits.starts_with('#')) digits.remove_prefix(1);
    if (digits.starts_with("0x")) digits.remove_prefix(2);
    float rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The length is tested before the index, so short input ends in the white fallback. Digits
        // after the sixth are ignored: "#FF8000" gives 255, 128 and 0, stored as 1.0, about 0.502
        // and 0.0.
        int hi = digits.size() >= 6 ? HexDigit(digits[2 * i]) : -1;
        int lo = digits.size() >= 6 ? HexDigit(digits[2 * i + 1]) : -1;
        if (hi < 0 || lo < 0) {
            Engine::Debug::LogError("Tools.ParseColor: not a colour \"" + hexstring + "\"; white instead");
            return {1.0f, 1.0f, 1.0f, 1.0f};
        }
        rgb[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {rgb[0], rgb[1], rgb[2], 1.0f};
}

std::string Tools::ReplaceFirstOccurrence(const std::string& source, const std::string& find,
                                          const std::string& replace) {
    // An empty search text is found at position 0, so the replacement then goes in front of the
    // source.
    size_t at = source.find(find);
    if (at == std::string::npos) return source;
    std::string out = source;
    out.replace(at, find.size(), replace);
    return out;
}

bool Tools::IsValidString(const std::optional<std::string>& val) { return val && !val->empty(); }

void Tools::ShuffleList(std::vector<int>& list) {
    int count = static_cast<int>(list.size());
    // Slot i swaps with a slot from i onward, itself included, so settled slots are not touched
    // again. This relies on Range leaving out its upper bound, since list[count] is past the end.
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Engine::Random::Range(i, count)]);
}

// Mission content.

bool Tools::IsMobile() { return true; }

// Reads the keys with suffixes 1 to 4 in the current mission. A stove with nothing stored counts
// as on, so a fresh save gives 4.
int Tools::GetCantStovesOn() {
    int on = 0;
    for (int i = 1; i <= 4; ++i)
        if (GetPrefBool(std::string(PrefsKeysMansion::ValveStoveOn) + std::to_string(i), true)) ++on;
    return on;
}

std::string Tools::GetDefaultBag(int i) {
    switch (i) {
        case 1: return Airport::RedBaggageNoStickers;
        case 2: return Airport::LightBrownBaggageNoStickers;
        case 3: return Airport::GreenBaggage;
        default: return Airport::BlueBaggage;
    }
}

// Analytics.

void Tools::LogAnalyticsEvent(const std::string& pEvent, const std::string& pParameterName,
                              const std::string& pParameterValue) {
    RemoteConfigManager::Instance()->LogAnalyticsEvent(pEvent, pParameterName, pParameterValue);
}

void Tools::LogAnalyticsEvent(const std::string& pEvent) { RemoteConfigManager::Instance()->LogAnalyticsEvent(pEvent); }
