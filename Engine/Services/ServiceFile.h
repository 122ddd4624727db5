#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// The files in the data folder that the local platform services keep: read whole as JSON, replaced
// whole (a new file renamed over the old, so a crash leaves the old or the new one), or appended to.
class ServiceFile {
public:
    enum class Status { Missing, Read, Malformed };
    struct Contents {
        Status status = Status::Missing;
        nlohmann::json value;
        std::string error;  // with Malformed: "<path>: <what is wrong>"
    };

    static std::string InDataFolder(const std::string& dataDir, const std::string& fileName);
    static Contents Read(const std::string& path);
    // False, with the reason logged as an error, when the file could not be written.
    static bool Replace(const std::string& path, const std::string& text);
    static bool AppendLine(const std::string& path, const std::string& line);
    // A JSON text that is valid even for text that is not UTF-8 (bad bytes become U+FFFD).
    static std::string Dump(const nlohmann::json& value, int indent = -1);
};

}  // namespace Engine
