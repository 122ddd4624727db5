/*
 * Keeps a mission's inventory as a list of ids in the save store and answers questions about it.
 * Nothing is cached: a query reads the list anew, and adding or removing an id reads it, edits the
 * copy and writes the whole list back.
 */
#include "Scripts/Model/ItemsManager.h"

#include <algorithm>
#include <array>

#include "Engine/Debug.h"
#include "Scripts/Utils/Tools.h"

namespace {

constexpr const char* kItemsKey = "items";

// Holds compares whole ids, so the "Body" and "NoStickers" variants need entries of their own. The
// array size must match the entries: a spare slot would be a null pointer, from which Holds would
// build a string.
constexpr std::array<const char*, 20> kBaggage = {
    "BlueBaggage", "BlueBaggageBody", "BrownBaggageBody", "BrownBaggage", "BrownBaggageBodyNoStickers",
    "BrownBaggageNoStickers", "GreenBaggage", "GreenBaggageBody", "LightBlueBaggage", "LightBlueBaggageBody",
    "LightBlueBaggageBodyNoStickers", "LightBlueBaggageNoStickers", "LightBrownBaggage", "LightBrownBaggageBody",
    "LightBrownBaggageBodyNoStickers", "LightBrownBaggageNoStickers", "RedBaggage", "RedBaggageBody",
    "RedBaggageBodyNoStickers", "RedBaggageNoStickers"};

bool Holds(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

std::vector<std::string> ItemsManager::GetItems() { return GetItems(Tools::GetCurrentMission()); }

// A stored list longer than any the game makes is cut, rather than filling the grid with slots
// by the thousand.
std::vector<std::string> ItemsManager::GetItems(const std::string& mission) {
    return Tools::GetPrefStringArrayUpTo(mission, kItemsKey, kMostHeld);
}

bool ItemsManager::ContainsItem(const std::string& item) { return Holds(GetItems(), item); }

bool ItemsManager::ContainsItem(const std::string& mission, const std::string& item) {
    return Holds(GetItems(mission), item);
}

void ItemsManager::SaveItem(const std::string& item) {
    // The list read here is already cut to kMostHeld, 30 ids, so writing it back makes such a cut
    // permanent.
    std::vector<std::string> items = GetItems();
    if (Holds(items, item)) return;
    items.push_back(item);
    Tools::SetPrefStringArray(kItemsKey, items);
}

void ItemsManager::DeleteItem(const std::string& item) {
    std::vector<std::string> items = GetItems();
    auto it = std::find(items.begin(), items.end(), item);
    // Erasing closes the gap and keeps the pick-up order of the rest.
    if (it != items.end()) items.erase(it);
    Tools::SetPrefStringArray(kItemsKey, items);
}

void ItemsManager::DeleteItems() { Tools::DeletePrefsKey(kItemsKey); }

// Gives 0 or 1 for a list built by SaveItem; a higher count means the stored list itself held
// duplicates.
int ItemsManager::CountItem(const std::string& item) {
    auto items = GetItems();
    return static_cast<int>(std::count(items.begin(), items.end(), item));
}

int ItemsManager::CountItemConaining(const std::string& item) {
    auto items = GetItems();
    // With "RedBaggage" and "RedBaggageBody" held, asking for "RedBaggage" gives 2. An empty
    // `item` matches every entry and so gives the length of the list.
    return static_cast<int>(std::count_if(items.begin(), items.end(),
                                          [&](const std::string& held) { return held.find(item) != std::string::npos; }));
}

bool ItemsManager::ContainsAnyBaggage() {
    // Read once, so that the search through the suitcase ids does not go back to the store for
    // each of them.
    auto items = GetItems();
    return std::any_of(kBaggage.begin(), kBaggage.end(), [&](const char* bag) { return Holds(items, bag); });
}

void ItemsManager::LogItems() {
    std::string line;
    for (const auto& item : GetItems()) line += item + ",";
    Engine::Debug::Log(line);
}
