/*
 * Counts each message, echoes it if asked, then raises it to the subscribers; a miss also goes
 * through as a warning.
 */
#include "Engine/EngineLog.h"

#include <iostream>

namespace Engine {

void EngineLog::Write(LogType type, const std::string& text, const std::string& stack) {
    if (type == LogType::Error) ++errorCount_;
    if (type == LogType::Warning) ++warningCount_;
    if (echo_ && (type != LogType::Log || echoInfo_)) {
        const char* label = type == LogType::Error ? "error" : type == LogType::Warning ? "warning" : "info";
        std::cerr << "[" << label << "] " << text << "\n";
    }
    // A subscriber that logs must not recurse into itself.
    if (raising_) return;
    // A message logged during the raise has still been counted and echoed above.
    raising_ = true;
    // A throwing subscriber must not leave the flag set, or later messages would reach no
    // subscriber.
    try {
        messageReceived_.Raise(text, stack, type);
    } catch (...) {
        raising_ = false;
        throw;
    }
    raising_ = false;
}

void EngineLog::Miss(const std::string& kind, const std::string& name) {
    ++missCount_;
    ++misses_[kind + " " + name];
    Write(LogType::Warning, "missing " + kind + " \"" + name + "\"");
}

}  // namespace Engine
