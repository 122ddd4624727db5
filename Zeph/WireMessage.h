#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "Zeph/Value.h"

namespace Zeph {

// An incoming message that is not one: its reason, never its content.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The wire form of a message: the JSON array [path, arguments...] by the store's JSON mapping,
// encrypted with AES-128-ECB/PKCS#7 under a 16-character key, as Base64 text.
class WireMessage {
public:
    static std::string Encode(const std::vector<Value>& message, const std::string& key);
    // The elements of the message; throws WireError for text over `maxBytes`, that is not Base64,
    // does not decrypt, is not JSON (or nests deeper than `maxDepth`), or is not a non-empty array
    // whose element 0 is a text. Integers read as 32-bit, else 64-bit integers; other numbers as
    // doubles; objects as dictionaries.
    static std::vector<Value> Decode(const std::string& text, const std::string& key, size_t maxBytes, size_t maxDepth);
    // The route of a path: the part before the first "#".
    static std::string RouteOf(const std::string& path);
    // Text from the network made safe for one log line: control characters escaped, cut at 200 bytes.
    static std::string Printable(const std::string& text);
    // A route for the log: Printable, with what names a player hidden (the key of a key command,
    // whose first part is an online id, and the id of "sign/provider/"); request numbers stay.
    static std::string LoggedRoute(const std::string& route);
};

}  // namespace Zeph
