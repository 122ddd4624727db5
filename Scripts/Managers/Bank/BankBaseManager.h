#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/ChapterThreeManager.h"

// What every Bank room does alike on top of chapter three's rooms (which start it: no ambience, no
// progress tune, no entry shout): its item-on-object chain as a table of rows, each of several items
// on several targets.
class BankBaseManager : public ChapterThreeManager {
public:
    static void Describe(Engine::TypeInfo& t);

    // One row of a room's chain: any of `items` used on any of `targets` (empty: any target).
    struct Rule {
        std::vector<std::string> items;
        std::vector<std::string> targets;
        std::function<void()> act;
    };

    // The first row that matches runs; none: "does.not.work".
    void RunRules(const std::string& item, const std::string& target, const std::vector<Rule>& rules);
    static std::function<void()> Saying(const std::string& key);
    static void SetActive(const std::string& name, const std::string& father, bool active);
};
