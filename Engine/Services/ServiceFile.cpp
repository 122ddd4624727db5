/*
 * Does the disk work for services that keep JSON or line files in the data folder. Read reports
 * its outcome as a status rather than throwing on bad JSON, and Replace writes a complete sibling
 * file before renaming it into place. SetAside keeps a bad file under another name, and AppendLine
 * adds to an existing file or starts one.
 */
#include "Engine/Services/ServiceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Debug.h"
#include "Engine/JsonDepth.h"

namespace Engine {

namespace {

bool MakeParentFolder(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent to create. Below, success is judged by `ec`, because
    // create_directories also returns false for a folder that already exists.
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
    // Contents starts as Missing, so this return needs no status of its own.
    if (!std::filesystem::exists(path, ec)) return out;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    // Opening a folder as a stream can succeed on some platforms, hence the explicit check.
    if (!in || in.bad() || std::filesystem::is_directory(path, ec)) {
        out.status = Status::Unreadable;
        out.error = path + ": cannot be read";
        return out;
    }
    // Must come before parse, so that text past the depth limit never reaches it. An empty file
    // passes here and becomes Malformed when parse throws.
    if (JsonDepth::FirstTooDeep(text.str()) != std::string::npos) {
        out.status = Status::Malformed;
        out.error = path + ": not valid JSON: nested deeper than " + std::to_string(JsonDepth::kLimit) + " levels";
        return out;
    }
    try {
        out.value = nlohmann::json::parse(text.str());
        out.status = Status::Read;
    } catch (const nlohmann::json::exception& e) {
        out.status = Status::Malformed;
        out.error = path + ": not valid JSON: " + e.what();
    }
    return out;
}

namespace {

// Writes `text` to a file that this call creates: O_EXCL and O_NOFOLLOW, so a link planted under
// that name is never followed. A stale one (left by a crash) is removed first, the link itself.
bool WriteNewFile(const std::string& temp, const std::string& text) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0)
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text, so the loop goes on from `done`; an interrupted
        // call is repeated, and any other failure leaves `done` short.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // The data is flushed to disk before Replace renames the file, so the final name does not get
    // ahead of its contents.
    const bool ok = done == text.size() && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when `ok` is false.
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool ServiceFile::Replace(const std::string& path, const std::string& text) {
    // The same folder means the same file system, which rename needs to swap the file in one step.
    const std::string temp = path + ".new";
    bool ok = MakeParentFolder(path) && WriteNewFile(temp, text);
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        Debug::LogError(path + ": cannot be written");
        return false;
    }
    return true;
}

std::string ServiceFile::SetAside(const std::string& path) {
    const std::string names[] = {path + ".corrupt", path + ".corrupt.2", path + ".corrupt.3"};
    std::error_code ec;
    std::string target = names[2];
    for (const std::string& name : names)
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, ec))) {
            target = name;
            break;
        }
    std::filesystem::rename(path, target, ec);
    if (ec) {
        Debug::LogError(path + ": cannot be set aside: " + ec.message());
        return "";
    }
    return target;
}

bool ServiceFile::AppendLine(const std::string& path, const std::string& line) {
    bool ok = MakeParentFolder(path);
    if (ok) {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << line << '\n';
        // Flushing first brings buffered write errors into the stream state tested next.
        out.flush();
        ok = bool(out);
    }
    if (!ok) Debug::LogError(path + ": cannot be appended to");
    return ok;
}

std::string ServiceFile::Dump(const nlohmann::json& value, int indent) {
    // The default handler would throw on invalid UTF-8.
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine
