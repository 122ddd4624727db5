#include "Engine/JsonFile.h"

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "Engine/AssetError.h"
#include "Engine/JsonDepth.h"

namespace Engine {

namespace {

// "line L column C" of a byte offset, both counted from 1.
std::string Place(const std::string& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + " column " + std::to_string(column);
}

// Parsed documents by their text: a process reads the same assets again with every world it makes,
// and a forked process inherits what its parent parsed. A text that fails is never kept.
class ParsedCache {
public:
    static ParsedCache& Shared() {
        static ParsedCache* cache = new ParsedCache();  // never destroyed: parsing may run at exit
        return *cache;
    }
    std::shared_ptr<const nlohmann::json> Find(const std::string& text) {
        std::lock_guard lock(mutex_);
        auto it = docs_.find(text);
        return it == docs_.end() ? nullptr : it->second;
    }
    void Keep(const std::string& text, std::shared_ptr<const nlohmann::json> doc) {
        std::lock_guard lock(mutex_);
        if (text.size() < kSmallest || bytes_ + text.size() > kMostBytes) return;
        if (docs_.emplace(text, std::move(doc)).second) bytes_ += text.size();
    }

private:
    static constexpr size_t kSmallest = 512;              // below this, parsing costs no more than a look-up
    static constexpr size_t kMostBytes = 64u << 20;       // the assets are far smaller; stray texts stop here
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> docs_;
    size_t bytes_ = 0;
};

// A file whose size and time of change are those it had when it was read is not read again: each
// restore of a game loads the same scene, templates and tables.
struct Stamp {
    std::uintmax_t size = 0;
    std::chrono::system_clock::time_point changed;
    bool operator==(const Stamp&) const = default;
};

// One stat: each restore looks at every file it reads.
std::optional<Stamp> StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const auto since = std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
    return Stamp{static_cast<std::uintmax_t>(st.st_size),
                 std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(since))};
}

class ReadCache {
public:
    static ReadCache& Shared() {
        static ReadCache* cache = new ReadCache();  // never destroyed, as the parsed cache
        return *cache;
    }
    std::shared_ptr<const nlohmann::json> Find(const std::string& path, const Stamp& stamp) {
        std::lock_guard lock(mutex_);
        auto it = docs_.find(path);
        return it != docs_.end() && it->second.first == stamp ? it->second.second : nullptr;
    }
    // Whatever stamp it was kept with.
    std::shared_ptr<const nlohmann::json> Find(const std::string& path) {
        std::lock_guard lock(mutex_);
        auto it = docs_.find(path);
        return it != docs_.end() ? it->second.second : nullptr;
    }
    void Keep(const std::string& path, const Stamp& stamp, std::shared_ptr<const nlohmann::json> doc) {
        std::lock_guard lock(mutex_);
        docs_[path] = {stamp, std::move(doc)};
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::pair<Stamp, std::shared_ptr<const nlohmann::json>>> docs_;
};

std::atomic<bool> trustKept{false};

// A file read, or found as it was read before: `before` is its stamp before reading (none: no file).
std::shared_ptr<const nlohmann::json> ReadStamped(const std::string& path, const std::string& file,
                                                  const std::optional<Stamp>& before) {
    if (before)
        if (auto doc = ReadCache::Shared().Find(path, *before)) return doc;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(file, "", "cannot read the file");
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte-order mark is no part of the places
    auto doc = JsonFile::ParseShared(text, file);
    // Kept only for a file that has stood for a while (the clock of its time of change is coarse)
    // and did not change while it was read.
    const bool settled = before && before->changed < std::chrono::system_clock::now() - std::chrono::seconds(2);
    if (settled && StampOf(path) == before) ReadCache::Shared().Keep(path, *before, doc);
    return doc;
}

}  // namespace

nlohmann::json JsonFile::Read(const std::string& path) { return *ReadShared(path); }

nlohmann::json JsonFile::Parse(const std::string& text, const std::string& file) { return *ParseShared(text, file); }

std::shared_ptr<const nlohmann::json> JsonFile::ReadShared(const std::string& path) { return ReadShared(path, path); }

std::shared_ptr<const nlohmann::json> JsonFile::ReadShared(const std::string& path, const std::string& file) {
    if (auto doc = ReadSharedIfPresent(path, file)) return doc;
    return ReadStamped(path, file, std::nullopt);  // no file to stamp: fails as a read of it does
}

std::shared_ptr<const nlohmann::json> JsonFile::ReadSharedIfPresent(const std::string& path, const std::string& file) {
    if (trustKept)
        if (auto doc = ReadCache::Shared().Find(path)) return doc;
    const std::optional<Stamp> stamp = StampOf(path);
    return stamp ? ReadStamped(path, file, stamp) : nullptr;
}

std::shared_ptr<const nlohmann::json> JsonFile::ParseShared(const std::string& text, const std::string& file) {
    if (auto doc = ParsedCache::Shared().Find(text)) return doc;
    auto doc = std::make_shared<const nlohmann::json>(ParseText(text, file));
    ParsedCache::Shared().Keep(text, doc);
    return doc;
}

void JsonFile::TrustKept() { trustKept = true; }

void JsonFile::Preload(const std::string& folder) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        try {
            Read(it->path().string());
        } catch (const AssetError&) {
            // reported where the file is used
        }
    }
}

nlohmann::json JsonFile::ParseText(const std::string& text, const std::string& file) {
    if (const size_t deep = JsonDepth::FirstTooDeep(text); deep != std::string::npos)
        throw AssetError(file, Place(text, deep),
                         "malformed JSON: nested deeper than " + std::to_string(JsonDepth::kLimit) + " levels");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw AssetError(file, Place(text, e.byte ? e.byte - 1 : 0), std::string("malformed JSON: ") + e.what());
    } catch (const nlohmann::json::exception& e) {
        // A number beyond the double range: the error quotes the number, which places it.
        const std::string what = e.what();
        const size_t open = what.find('\''), close = what.rfind('\'');
        const size_t at = open < close ? text.find(what.substr(open + 1, close - open - 1)) : std::string::npos;
        throw AssetError(file, at == std::string::npos ? "" : Place(text, at), "malformed JSON: " + what);
    }
}

std::string JsonFile::PointerStep(const std::string& key) {
    std::string out = "/";
    for (char c : key) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    return out;
}

}  // namespace Engine
