/*
 * Builds one text line from a tag and its values and hands it to the engine log at the chosen
 * severity. The templates in the header filter by tag before calling Chunks, so a suppressed line
 * costs no JSON conversion.
 */
#include "Zeph/Log.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Zeph/SimpleCast.h"

namespace Zeph {

std::optional<std::vector<LogTag>> Log::enabled;

std::string Log::Chunks(LogTag tag, const std::vector<Value>& args) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "[" + name + "] ".
    std::string line(1, '[');
    line += LogTagName(tag);
    line += "] ";
    bool first = true;
    for (auto& v : args) {
        if (!first) line += " / ";
        first = false;
        if (v.IsNull())
            line += "NULL";
        else if (auto* text = v.If<std::string>())
            line += *text;
        else
            line += SimpleCast::Json(v);
    }
    return line;
}

bool Log::EnabledContains(LogTag tag) {
    // TEST passes even with an empty list. With `enabled` unset other tags give false here; Passes
    // covers that case first.
    return tag == LogTag::TEST || (enabled && std::find(enabled->begin(), enabled->end(), tag) != enabled->end());
}

void Log::WriteInfo(const std::string& line) { Engine::Debug::Log(line); }
void Log::WriteWarning(const std::string& line) { Engine::Debug::LogWarning(line); }
void Log::WriteError(const std::string& line) { Engine::Debug::LogError(line); }

}  // namespace Zeph
