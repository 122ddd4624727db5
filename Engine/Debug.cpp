/*
 * Passes messages to the current world's log, or to standard error when no world is current.
 */
#include "Engine/Debug.h"

#include <iostream>

#include "Engine/EngineLog.h"
#include "Engine/World.h"

namespace Engine {

namespace {

void Write(LogType type, const std::string& text) {
    if (World* w = World::CurrentOrNull())
        w->log().Write(type, text);
    else if (type != LogType::Log)
        std::cerr << text << "\n";
}

}  // namespace

void Debug::Log(const std::string& text) { Write(LogType::Log, text); }
void Debug::LogWarning(const std::string& text) { Write(LogType::Warning, text); }
void Debug::LogError(const std::string& text) { Write(LogType::Error, text); }

void Debug::LogMiss(const std::string& kind, const std::string& name) {
    // Without a world the miss is printed but not counted.
    if (World* w = World::CurrentOrNull())
        w->log().Miss(kind, name);
    else
        std::cerr << "missing " << kind << " \"" << name << "\"\n";
}

}  // namespace Engine
