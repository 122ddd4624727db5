#include "Engine/JsonFile.h"

#include <fstream>
#include <sstream>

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

}  // namespace

nlohmann::json JsonFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(path, "", "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

nlohmann::json JsonFile::Parse(const std::string& text, const std::string& file) {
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
