#pragma once

#include <string>

namespace Engine {

// The engine log, as game code writes to it.
class Debug {
public:
    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);
    // A lookup the game expected to succeed found nothing (an object, template, clip, text key...).
    static void LogMiss(const std::string& kind, const std::string& name);
};

}  // namespace Engine
