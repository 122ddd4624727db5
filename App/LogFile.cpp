/*
 * Opens a log file once, at construction, and appends each message to it as text, flushed before
 * Write returns. Trouble in making the folder or opening the file goes into error_ for the owner
 * to ask about.
 */
#include "App/LogFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace App {

LogFile::LogFile(const std::string& dataDir) : path_((std::filesystem::path(dataDir) / kName).string()) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error_ = ec.message();
        return;
    }
    file_.open(path_, std::ios::app);
    if (!file_) error_ = std::strerror(errno);
}

void LogFile::Write(std::chrono::system_clock::time_point at, Engine::LogType type, const std::string& text,
                    const std::string& stack) {
    // After a failed open or an earlier failed write the stream stays failed, so messages are
    // dropped silently.
    if (!file_) return;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    // The part below a second: 1700000000042 ms leaves 42, printed as ".042".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(millis));
    const char* level = type == Engine::LogType::Error ? "error" : type == Engine::LogType::Warning ? "warning" : "info";
    file_ << stamp << fraction << " " << level << ": " << text << "\n";
    if (!stack.empty()) file_ << stack << (stack.back() == '\n' ? "" : "\n");
    file_.flush();
}

}  // namespace App
