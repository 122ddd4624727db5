/*
 * Turns values into encrypted text and back, and prepares routes for dispatch and for the log.
 * Decode runs its checks from cheap to costly, each failure becoming a WireError with a fixed
 * text, and only then lets FromNode build the values.
 */
#include "Zeph/WireMessage.h"

#include <limits>

#include "Engine/Net/SocketIOCodec.h"
#include "Zeph/AES.h"
#include "Zeph/JsonNode.h"
#include "Zeph/SimpleCast.h"

namespace Zeph {

namespace {

// Recurses once per nesting level; in Decode the depth limit given to the parser is what bounds
// it. Kinds without a case, null among them, become a default Value.
Value FromNode(const Node& n) {
    switch (n.type()) {
        case Node::value_t::string:
            return Value(n.get<std::string>());
        case Node::value_t::boolean:
            return Value(n.get<bool>());
        case Node::value_t::number_integer: {
            const int64_t v = n.get<int64_t>();
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
                return Value(static_cast<int>(v));
            return Value(static_cast<long long>(v));
        }
        // The value takes the narrowest type that holds it: 2147483647 stays an int, 2147483648
        // becomes a long long, and 9223372036854775808 becomes a double, which may round.
        case Node::value_t::number_unsigned: {
            const uint64_t v = n.get<uint64_t>();
            if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return Value(static_cast<int>(v));
            if (v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return Value(static_cast<long long>(v));
            return Value(static_cast<double>(v));
        }
        case Node::value_t::number_float:
            return Value(n.get<double>());
        case Node::value_t::array: {
            Value::List list;
            for (auto& e : n) list.push_back(FromNode(e));
            return Value(std::move(list));
        }
        case Node::value_t::object: {
            Value::Dict dict;
            for (auto& [k, v] : n.items()) dict.Set(k, FromNode(v));
            return Value(std::move(dict));
        }
        default:
            return Value();
    }
}

}  // namespace

std::string WireMessage::Encode(const std::vector<Value>& message, const std::string& key) {
    return AES::Encrypt(SimpleCast::Json(Value(message)), key);
}

std::vector<Value> WireMessage::Decode(const std::string& text, const std::string& key, size_t maxBytes, size_t maxDepth) {
    // Tested before any decryption, so oversized text costs no more than this comparison.
    if (text.size() > maxBytes) throw WireError("message over the size limit");
    std::string plain;
    try {
        plain = AES::Decrypt(text, key);
    } catch (const std::exception&) {
        throw WireError("message does not decrypt");
    }
    Node node;
    try {
        node = Engine::SocketIOCodec::ParseBounded(plain, maxDepth);
    } catch (const std::exception&) {
        throw WireError("message is not JSON, or nested too deep");
    }
    // Emptiness has to be ruled out before element 0 is read below.
    if (!node.is_array() || node.empty()) throw WireError("message is not a non-empty array");
    if (!node[0].is_string()) throw WireError("message path is not a text");
    std::vector<Value> out;
    out.reserve(node.size());
    for (auto& e : node) out.push_back(FromNode(e));
    return out;
}

std::string WireMessage::Printable(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    // The unsigned type keeps bytes from 0x80 up from giving a negative index into `hex`; they
    // pass unchanged. The limit counts input bytes, so escaping can make the result longer: a
    // newline becomes the four characters \x0a.
    for (unsigned char c : text.substr(0, 200)) {
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > 200) out += "...";
    return out;
}

// Without a "#" find gives npos and the whole path is returned; "a/b#c#d" gives "a/b".
std::string WireMessage::RouteOf(const std::string& path) { return path.substr(0, path.find('#')); }

std::string WireMessage::LoggedRoute(const std::string& route) {
    for (const std::string prefix : {"redis/key/", "sign/provider/"}) {
        if (route.rfind(prefix, 0) != 0) continue;
        std::string tail;
        // Only a last part made of digits is kept: "redis/key/abc/get/17" becomes
        // "redis/key/.../17", and "redis/key/abc/get" becomes "redis/key/...". In "redis/key/42"
        // the last slash is at 9, inside the 10-character prefix, so 42 is hidden as a key.
        const size_t slash = route.rfind('/');
        if (slash >= prefix.size() && slash + 1 < route.size() &&
            route.find_first_not_of("0123456789", slash + 1) == std::string::npos)
            tail = route.substr(slash);
        return prefix + "..." + tail;
    }
    return Printable(route);
}

}  // namespace Zeph
