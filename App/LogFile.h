#pragma once

#include <chrono>
#include <fstream>
#include <string>

#include "Engine/EngineLog.h"

namespace App {

// The log of play, kept in the data folder rather than on the screen: a line for each message with
// its time and level, appended game after game.
class LogFile {
public:
    static constexpr const char* kName = "paleharbor.log";

    // Opens DIR/paleharbor.log for appending, making the folder when it is missing.
    explicit LogFile(const std::string& dataDir);

    bool open() const { return file_.is_open(); }
    // Why the file could not be opened, when it could not.
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    // One message, its stack (when it has one) on the lines after it; flushed, so that the file
    // holds it even if the game ends badly.
    void Write(std::chrono::system_clock::time_point at, Engine::LogType type, const std::string& text,
               const std::string& stack);

private:
    std::string path_, error_;
    std::ofstream file_;
};

}  // namespace App
