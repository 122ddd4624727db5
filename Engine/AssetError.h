#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A malformed or inconsistent asset file; the message names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& place, const std::string& message)
        : std::runtime_error(file + (place.empty() ? "" : ": " + place) + ": " + message) {}
};

}  // namespace Engine
