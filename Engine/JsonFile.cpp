#include "Engine/JsonFile.h"

#include <fstream>
#include <sstream>

#include "Engine/AssetError.h"

namespace Engine {

nlohmann::json JsonFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(path, "", "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

nlohmann::json JsonFile::Parse(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Line and column of the fault, counted from 1.
        size_t line = 1, column = 1;
        for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw AssetError(file, "line " + std::to_string(line) + " column " + std::to_string(column),
                         std::string("malformed JSON: ") + e.what());
    }
}

std::string JsonFile::PointerStep(const std::string& key) {
    std::string out = "/";
    for (char c : key) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    return out;
}

}  // namespace Engine
