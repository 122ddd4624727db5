#pragma once

#include <optional>
#include <string>

namespace Zeph {

// Standard Base64 with "=" padding, as the store and the cloud copy write it.
class Base64 {
public:
    static std::string Encode(const std::string& bytes);
    // None for text that is not exactly such Base64 (other characters, bad length or padding).
    static std::optional<std::string> Decode(const std::string& text);
    // Whether `text` is well-formed Base64 (what Decode accepts).
    static bool IsValid(const std::string& text);
};

}  // namespace Zeph
