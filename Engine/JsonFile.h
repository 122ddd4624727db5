#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// Asset files in JSON: a file that cannot be read or parsed fails with an AssetError naming the
// file and, for malformed text, the line and column of the fault.
class JsonFile {
public:
    static nlohmann::json Read(const std::string& path);
    static nlohmann::json Parse(const std::string& text, const std::string& file);
    // A key as a step of a JSON pointer, for error places: "Sfx/Tap" is "/Sfx~1Tap".
    static std::string PointerStep(const std::string& key);
};

}  // namespace Engine
