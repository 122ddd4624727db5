#include "Engine/Services/ServiceFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Debug.h"

namespace Engine {

namespace {

bool MakeParentFolder(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    return !ec;
}

}  // namespace

std::string ServiceFile::InDataFolder(const std::string& dataDir, const std::string& fileName) {
    return (dataDir.empty() ? std::string(".") : dataDir) + "/" + fileName;
}

ServiceFile::Contents ServiceFile::Read(const std::string& path) {
    Contents out;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return out;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out.status = Status::Malformed;
        out.error = path + ": cannot be read";
        return out;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out.value = nlohmann::json::parse(text.str());
        out.status = Status::Read;
    } catch (const nlohmann::json::exception& e) {
        out.status = Status::Malformed;
        out.error = path + ": not valid JSON: " + e.what();
    }
    return out;
}

bool ServiceFile::Replace(const std::string& path, const std::string& text) {
    const std::string temp = path + ".new";
    bool ok = MakeParentFolder(path);
    if (ok) {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        ok = bool(out);
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        Debug::LogError(path + ": cannot be written");
        return false;
    }
    return true;
}

bool ServiceFile::AppendLine(const std::string& path, const std::string& line) {
    bool ok = MakeParentFolder(path);
    if (ok) {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << line << '\n';
        out.flush();
        ok = bool(out);
    }
    if (!ok) Debug::LogError(path + ": cannot be appended to");
    return ok;
}

std::string ServiceFile::Dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine
