#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// Asset files in JSON: a file that cannot be read or parsed fails with an AssetError naming the
// file and, for malformed text, the line and column of the fault.
class JsonFile {
public:
    static nlohmann::json Read(const std::string& path);
    static nlohmann::json Parse(const std::string& text, const std::string& file);
    // The same without a copy: a text parsed before in this process is handed out again, shared.
    static std::shared_ptr<const nlohmann::json> ReadShared(const std::string& path);
    static std::shared_ptr<const nlohmann::json> ParseShared(const std::string& text, const std::string& file);
    // As ReadShared, its faults naming `file` (the path as the caller knows it) rather than `path`.
    static std::shared_ptr<const nlohmann::json> ReadShared(const std::string& path, const std::string& file);
    // As ReadShared, but null when there is no file at `path` (one look at the file, not two).
    static std::shared_ptr<const nlohmann::json> ReadSharedIfPresent(const std::string& path, const std::string& file);
    // Parses every JSON file under `folder` ahead, so that processes forked later find them parsed.
    static void Preload(const std::string& folder);
    // From now on a file kept from an earlier read is handed out without a look at the file: for a
    // process whose assets stand as they are while it runs (an explorer's worker), which would
    // otherwise stat every file of a room at each of its thousands of restores.
    static void TrustKept();
    // A key as a step of a JSON pointer, for error places: "Sfx/Tap" is "/Sfx~1Tap".
    static std::string PointerStep(const std::string& key);

private:
    static nlohmann::json ParseText(const std::string& text, const std::string& file);
};

}  // namespace Engine
