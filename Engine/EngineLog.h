#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "Engine/Event.h"

namespace Engine {

enum class LogType { Log, Warning, Error };

// The engine log of one run: subscribers get each message's text, stack and level on the main thread.
// Misses (lookups the game expected to succeed) are warnings that are also counted.
class EngineLog {
public:
    explicit EngineLog(bool echo) : echo_(echo) {}

    void Write(LogType type, const std::string& text, const std::string& stack = "");
    void Miss(const std::string& kind, const std::string& name);

    Event<const std::string&, const std::string&, LogType>& messageReceived() { return messageReceived_; }
    int missCount() const { return missCount_; }
    int errorCount() const { return errorCount_; }
    int warningCount() const { return warningCount_; }
    const std::map<std::string, int>& misses() const { return misses_; }
    void SetEcho(bool echo) { echo_ = echo; }
    void SetEchoInfo(bool echo) { echoInfo_ = echo; }

private:
    Event<const std::string&, const std::string&, LogType> messageReceived_;
    std::map<std::string, int> misses_;
    int missCount_ = 0;
    int errorCount_ = 0;
    int warningCount_ = 0;
    bool echo_ = true;
    bool echoInfo_ = false;
    bool raising_ = false;
};

}  // namespace Engine
