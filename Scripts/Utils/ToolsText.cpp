#include <string>
#include <vector>

#include "Scripts/Utils/Tools.h"

std::string Tools::GetString(const std::string& key) { return "Not found: " + key; }

std::string Tools::GetString(const std::string& key, const std::vector<std::string>& parameters) {
    std::string text = GetString(key);
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string place = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + parameters[i].size()))
            text.replace(at, place.size(), parameters[i]);
    }
    return text;
}
