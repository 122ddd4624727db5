#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "Engine/JsonDepth.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Services/IGamesServices.h"
#include "Engine/Services/Services.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Base64.h"
#include "Zeph/JsonNode.h"
#include "Zeph/Log.h"
#include "Zeph/MD5.h"
#include "Zeph/Prefs.h"
#include "Zeph/ZephInit.h"

namespace {

// A forged length must not make us allocate: no real store comes near this.
constexpr int64_t kMaxBlobText = 32 * 1024 * 1024;
// The digest of the last copy refused as malformed: a raw entry beside the store (no storage key,
// so never exported nor imported), so the same copy is not inflated again at every start.
constexpr const char* kRefusedCopy = "_refused_cloud_copy";

std::string Gzip(const std::string& bytes) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: cannot start the compressor");
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (status != Z_STREAM_END) throw std::runtime_error("gzip: compression failed");
    return out;
}

// Sees each piece of the text as it inflates; throws to stop.
using ChunkCheck = std::function<void(std::string_view)>;

// Exactly `length` bytes from one complete gzip stream, or an error. The output grows with what
// really inflates, so a forged length allocates nothing.
std::string Gunzip(const std::string& stream, size_t length, const ChunkCheck& check) {
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK) throw std::runtime_error("gzip: cannot start the decompressor");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    std::string out;
    int status = Z_OK;
    while (status == Z_OK && out.size() <= length) {
        const size_t before = out.size();
        out.resize(before + 64 * 1024);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        z.avail_out = 64 * 1024;
        status = inflate(&z, Z_NO_FLUSH);
        out.resize(before + (64 * 1024 - z.avail_out));
        if (status == Z_BUF_ERROR) status = Z_DATA_ERROR;  // no progress: the stream ends early
        if (check) {
            try {
                check(std::string_view(out.data() + before, out.size() - before));
            } catch (...) {
                inflateEnd(&z);
                throw;
            }
        }
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END && status != Z_OK) throw std::invalid_argument("the cloud copy does not inflate");
    if (status != Z_STREAM_END || out.size() != length)
        throw std::invalid_argument("the cloud copy's length does not match its content");
    return out;
}

// The text of a cloud copy: Base64 of a 4-byte little-endian length and a gzip stream.
std::string Decompress(const std::string& compressedText, const ChunkCheck& check) {
    const auto bytes = Zeph::Base64::Decode(compressedText);
    if (!bytes) throw std::invalid_argument("the cloud copy is not Base64");
    if (bytes->size() < 4) throw std::invalid_argument("the cloud copy is too short");
    auto byte = [&](int i) { return static_cast<uint32_t>(static_cast<unsigned char>((*bytes)[i])); };
    const int32_t n = static_cast<int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
    if (n < 0 || n > kMaxBlobText) throw std::invalid_argument("the cloud copy declares an impossible length");
    return Gunzip(bytes->substr(4), static_cast<size_t>(n), check);
}

// An export's shape, checked as it inflates: a JSON object nested no deeper than the limit, so a
// hostile copy stops after its first bytes instead of being inflated and parsed whole.
class ExportShape {
public:
    void operator()(std::string_view piece) {
        if (!opened_) {
            const size_t first = piece.find_first_not_of(" \t\r\n");
            if (first != std::string_view::npos && piece[first] != '{')
                throw std::invalid_argument("the cloud copy is no JSON object");
            opened_ = first != std::string_view::npos;
        }
        if (!depth_.Feed(piece))
            throw Zeph::JsonNode::TooDeep("the cloud copy nests deeper than " +
                                          std::to_string(Engine::JsonDepth::kLimit) + " levels");
    }

private:
    bool opened_ = false;
    Engine::JsonDepth depth_;
};

}  // namespace

// The device's online identity (id and token) and any e-mail code stay on the device: a restored
// device signs on as a new one and gets its account back by signing in by e-mail.
std::string Tools::ExportPrefs() {
    const std::string all = Zeph::Prefs::Export();
    nlohmann::json entries = nlohmann::json::parse(all, nullptr, false);
    size_t left = 0;
    if (entries.is_object()) {
        std::vector<std::string> private_{Zeph::Prefs::Hash("EmailCode")};
        for (int i = 0; i <= std::max(ZephInit::instcount, 1); ++i) private_.push_back(Zeph::Prefs::Hash(ZephInit::GetHIDKey(i)));
        for (const std::string& key : private_) left += entries.erase(key);
    }
    return CompressString(left ? entries.dump() : all);
}

void Tools::SaveToCloud() {
    auto& cloud = Engine::Services::Games();
    cloud.SetCloudInt("coins", GetPrefGlobalInt("Coins", 10));
    cloud.SetCloudString("prefs", ExportPrefs());
    cloud.SaveCloud();
}

std::string Tools::CompressString(const std::string& text) {
    const uint32_t n = static_cast<uint32_t>(text.size());
    std::string blob{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8 & 0xFF), static_cast<char>(n >> 16 & 0xFF),
                     static_cast<char>(n >> 24 & 0xFF)};
    blob += Gzip(text);
    return Zeph::Base64::Encode(blob);
}

std::string Tools::DecompressString(const std::string& compressedText) { return Decompress(compressedText, {}); }

bool Tools::ImportPrefs(const std::string& blob) {
    const std::string digest = Zeph::MD5::Hash(blob);
    if (Engine::PlayerPrefs::GetString(kRefusedCopy) == digest) {
        Zeph::Log::Warning(Zeph::LogTag::PREFS, "[Tools.ImportPrefs]", "refused before, not tried again");
        return false;
    }
    try {
        Zeph::Prefs::Import(Decompress(blob, ExportShape()));
        if (Engine::PlayerPrefs::HasKey(kRefusedCopy)) Engine::PlayerPrefs::DeleteKey(kRefusedCopy);
        return true;
    } catch (const std::invalid_argument& e) {
        // Malformed: it stays so until another copy arrives.
        Zeph::Log::Warning(Zeph::LogTag::PREFS, "[Tools.ImportPrefs]", e.what());
        Engine::PlayerPrefs::SetString(kRefusedCopy, digest);
        Engine::PlayerPrefs::Save();
        return false;
    } catch (const std::exception& e) {
        Zeph::Log::Warning(Zeph::LogTag::PREFS, "[Tools.ImportPrefs]", e.what());
        return false;
    }
}
