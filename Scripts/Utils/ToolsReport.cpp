/*
 * Wraps the text from ReportUtils in its title and footer for the mission report, and logs that
 * same report beneath the mission's two progress sums.
 */
#include <sstream>

#include "Engine/Debug.h"
#include "Scripts/Utils/ReportUtils.h"
#include "Scripts/Utils/Tools.h"

std::string Tools::GetReportInformation(const std::string& mission) {
    return "\n\n" + GetString("report_title") + "\n\n<i>" + ReportUtils::GetText(mission) + "</i>" + "\n" +
           GetString("FaxNoteDown") + "\n";
}

void Tools::LogEndingMissionInformation(const std::string& mission) {
    std::ostringstream log;
    // Gathered in one stream first, so the whole block reaches the log in a single call.
    log << "******* LogEndingMissionInformation *******\n"
        << "TOTAL PREFS: " << GetProgressCount(mission) << "\n"
        << "TOTAL EXTRA PREFS: " << GetProgressExtraCount(mission) << "\n"
        << "------------ MISSING RESULTS ------------\n"
        << GetReportInformation(mission);
    Engine::Debug::Log(log.str());
}
