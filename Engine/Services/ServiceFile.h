#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// The files in the data folder that the local platform services keep: read whole as JSON, replaced
// whole (a new file renamed over the old, so a crash leaves the old or the new one), or appended to.
class ServiceFile {
public:
    // Unreadable: there, but it could not be read (a permission, a folder): nothing says it is bad.
    enum class Status { Missing, Read, Malformed, Unreadable };
    struct Contents {
        Status status = Status::Missing;
        nlohmann::json value;
        std::string error;  // with Malformed and Unreadable: "<path>: <what is wrong>"
    };

    static std::string InDataFolder(const std::string& dataDir, const std::string& fileName);
    static Contents Read(const std::string& path);
    // False, with the reason logged as an error, when the file could not be written. The new text
    // goes to a file made afresh next to `path` (never through a link), then renamed over it.
    static bool Replace(const std::string& path, const std::string& text);
    // Moves a bad file out of the way for a look, without overwriting one set aside before:
    // "<path>.corrupt", then ".corrupt.2" and ".corrupt.3", the last one replaced after that.
    // The name it went to, or "" (logged) when it could not be moved.
    static std::string SetAside(const std::string& path);
    static bool AppendLine(const std::string& path, const std::string& line);
    // A JSON text that is valid even for text that is not UTF-8 (bad bytes become U+FFFD).
    static std::string Dump(const nlohmann::json& value, int indent = -1);
};

}  // namespace Engine
