#pragma once

#include <string>
#include <vector>

// The current mission's inventory: the item ids held, in pick-up order and without duplicates,
// kept as the list "items" of the mission's dictionary in the save store. Static only.
class ItemsManager {
public:
    static constexpr int MAX = 15;  // the briefcase's capacity; the callers test it, the list does not
    // The longest list the game can store: a restart gives back what the mission needs even to a
    // full briefcase (a few ids above MAX), so a stored list is cut only well beyond that.
    static constexpr int kMostHeld = 2 * MAX;

    // At most kMostHeld ids: a longer stored list is cut, logged.
    static std::vector<std::string> GetItems();
    static std::vector<std::string> GetItems(const std::string& mission);
    static bool ContainsItem(const std::string& item);
    static bool ContainsItem(const std::string& mission, const std::string& item);
    // Appends and stores, unless already held: then nothing is written.
    static void SaveItem(const std::string& item);
    // Removes the first occurrence and stores the list, also when the item was absent.
    static void DeleteItem(const std::string& item);
    static void DeleteItems();
    static int CountItem(const std::string& item);
    // Entries containing `item` as a substring (case-sensitive).
    static int CountItemConaining(const std::string& item);
    // Any of the Airport mission's suitcases.
    static bool ContainsAnyBaggage();
    // One debug line: every entry followed by ",".
    static void LogItems();
};
