#pragma once

#include <string>
#include <vector>

// The end-of-mission report: one short line per loose end a won mission left in its saved state.
// The rules are data ("Data/Report"): per mission, in order, a line's text key "balance_" + the
// mission in lower case + "_" + its thing, and the tests of which any one makes the line show.
// Every test reads the reported mission's own dictionary and briefcase, whatever the current
// mission is.
class ReportUtils {
public:
    static constexpr const char* kReportPath = "Data/Report";

    // The mission whose report is being built.
    static inline std::string selectedMission;

    // "1- line\n2- line\n..."; "" when no line holds or the name is no mission.
    static std::string GetText(const std::string& pMission);
    // The texts of the lines of `selectedMission` that hold, in rule order.
    static std::vector<std::string> GetValues();
    // The keys behind GetValues, for the front end's tests and the log.
    static std::vector<std::string> GetKeys(const std::string& mission);
};
