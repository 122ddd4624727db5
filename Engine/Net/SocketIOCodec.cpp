/*
 * Translates between socket.io text frames and packets. Decode reads the outer Engine.IO digit and
 * passes messages on to DecodeMessage, which reads the inner type, namespace, acknowledgement id
 * and JSON. Malformed frames come back as packets of kind Invalid with a reason, while EncodeEvent
 * throws on an array without a name. ReadHandshake then checks the data of an open packet.
 */
#include "Engine/Net/SocketIOCodec.h"

#include <cctype>
#include <stdexcept>

namespace Engine {

namespace {

SocketIOPacket Invalid(std::string why) {
    SocketIOPacket p;
    p.kind = SocketIOPacket::Kind::Invalid;
    p.error = std::move(why);
    return p;
}

// Reads decimal digits at `pos` into `out`; false when there are none or they overflow.
bool ReadNumber(std::string_view s, size_t& pos, int64_t& out) {
    const size_t start = pos;
    int64_t v = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        // Stops while v * 10 + 9 still fits, so the next step cannot overflow; `out` is then left
        // unset.
        if (v > (INT64_MAX - 9) / 10) return false;
        v = v * 10 + (s[pos] - '0');
        ++pos;
    }
    out = v;
    return pos > start;
}

// Takes the frame without its leading '4': `212["hi",1]` is type 2, id 12 and the array as data.
SocketIOPacket DecodeMessage(std::string_view s, size_t maxDepth) {
    if (s.empty()) return Invalid("empty socket.io packet");
    const char type = s[0];
    size_t pos = 1;
    if (type == '5' || type == '6') return Invalid("binary socket.io packets are not supported");
    if (pos < s.size() && s[pos] == '/') {
        const size_t comma = s.find(',', pos);
        if (comma == std::string_view::npos) return Invalid("namespace without a comma");
        // Only the root namespace passes: `2/,["hi"]` is read on, `2/chat,["hi"]` is refused.
        if (s.substr(pos, comma - pos) != "/") return Invalid("packet for another namespace");
        pos = comma + 1;
    }
    SocketIOPacket p;
    if (type == '2' || type == '3') {
        // The id is optional at this point, so only a number too large fails here. For other
        // types, digits stay in the body and are read as JSON.
        if (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) && !ReadNumber(s, pos, p.ackId))
            return Invalid("bad acknowledgement id");
    }
    const std::string_view body = s.substr(pos);
    try {
        // An empty body leaves the data null, which a connect or disconnect may have but the array
        // checks below refuse.
        if (!body.empty()) p.data = SocketIOCodec::ParseBounded(body, maxDepth);
    } catch (const std::exception&) {
        return Invalid("socket.io packet data is not JSON");
    }
    switch (type) {
        case '0':
            p.kind = SocketIOPacket::Kind::Connect;
            return p;
        case '1':
            p.kind = SocketIOPacket::Kind::Disconnect;
            return p;
        case '2':
            if (!p.data.is_array() || p.data.empty() || !p.data[0].is_string()) return Invalid("event without a name");
            p.kind = SocketIOPacket::Kind::Event;
            return p;
        case '3':
            // Without digits `ackId` keeps its initial value, which has to be negative for this
            // test to notice.
            if (p.ackId < 0 || !p.data.is_array()) return Invalid("acknowledgement without id or arguments");
            p.kind = SocketIOPacket::Kind::Ack;
            return p;
        case '4':
            p.kind = SocketIOPacket::Kind::ConnectError;
            return p;
        default:
            return Invalid("unknown socket.io packet type");
    }
}

using Json = nlohmann::ordered_json;

// The fields of the open packet the client relies on, what each must be and where it goes.
struct HandshakeField {
    const char* name;
    const char* want;
    bool (*fits)(const Json&);
    void (*take)(const Json&, SocketIOHandshake&);
};

// `fits` must pass before `take` runs, as `take` converts without checking. For maxPayload, -1 and
// 1.5 are both refused, since neither is parsed as an unsigned integer.
const HandshakeField kHandshakeFields[] = {
    {"sid", "a non-empty text", [](const Json& v) { return v.is_string() && !v.get_ref<const std::string&>().empty(); },
     [](const Json& v, SocketIOHandshake& h) { h.sid = v.get<std::string>(); }},
    {"pingInterval", "a number", [](const Json& v) { return v.is_number(); },
     [](const Json& v, SocketIOHandshake& h) { h.pingIntervalMs = v.get<double>(); }},
    {"pingTimeout", "a number", [](const Json& v) { return v.is_number(); },
     [](const Json& v, SocketIOHandshake& h) { h.pingTimeoutMs = v.get<double>(); }},
    {"maxPayload", "a whole number of 0 or more", [](const Json& v) { return v.is_number_unsigned(); },
     [](const Json& v, SocketIOHandshake& h) { h.maxPayload = v.get<uint64_t>(); }},
};

}  // namespace

// Stops at the first field that is missing or unfit, in table order. `out` then already holds the
// fields before it, so use it only after true.
bool SocketIOCodec::ReadHandshake(const Json& open, SocketIOHandshake& out, std::string& why) {
    for (const HandshakeField& f : kHandshakeFields) {
        const auto it = open.find(f.name);
        if (it == open.end() || !f.fits(*it)) {
            why = std::string("field \"") + f.name + "\" is " + (it == open.end() ? "missing" : "not " + std::string(f.want));
            return false;
        }
        f.take(*it, out);
    }
    return true;
}

nlohmann::ordered_json SocketIOCodec::ParseBounded(std::string_view text, size_t maxDepth) {
    nlohmann::ordered_json::parser_callback_t limit = [maxDepth](int depth, nlohmann::ordered_json::parse_event_t,
                                                                  nlohmann::ordered_json&) {
        // The outermost value has depth 0: with maxDepth 1, `[1]` passes and `[[1]]` throws at the
        // number. Throwing ends the parse at once, whereas returning false would drop the value
        // and read on.
        if (static_cast<size_t>(depth) > maxDepth) throw std::length_error("JSON nested too deep");
        return true;
    };
    return nlohmann::ordered_json::parse(text.begin(), text.end(), limit);
}

SocketIOPacket SocketIOCodec::Decode(std::string_view frame, size_t maxDepth) {
    if (frame.empty()) return Invalid("empty frame");
    SocketIOPacket p;
    switch (frame[0]) {
        case '0':
            try {
                p.data = ParseBounded(frame.substr(1), maxDepth);
            } catch (const std::exception&) {
                return Invalid("open packet is not JSON");
            }
            if (!p.data.is_object()) return Invalid("open packet is not an object");
            p.kind = SocketIOPacket::Kind::Open;
            return p;
        case '1':
            // For close, ping, pong and noop, whatever follows the digit is ignored.
            p.kind = SocketIOPacket::Kind::Close;
            return p;
        case '2':
            p.kind = SocketIOPacket::Kind::Ping;
            return p;
        case '3':
            p.kind = SocketIOPacket::Kind::Pong;
            return p;
        case '4':
            return DecodeMessage(frame.substr(1), maxDepth);
        case '6':
            p.kind = SocketIOPacket::Kind::Noop;
            return p;
        default:
            return Invalid("unknown Engine.IO packet type");
    }
}

std::string SocketIOCodec::EncodeEvent(const nlohmann::ordered_json& array, int64_t ackId) {
    if (!array.is_array() || array.empty() || !array[0].is_string()) throw std::invalid_argument("event needs a name");
    // Id 7 with `["hi"]` gives `427["hi"]`; a negative id is left out, asking for no
    // acknowledgement. Bytes that are not valid UTF-8 are replaced, where the default handler
    // would throw.
    return "42" + (ackId >= 0 ? std::to_string(ackId) : std::string()) + array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string SocketIOCodec::EncodeAck(int64_t ackId, const nlohmann::ordered_json& args) {
    // Arguments that are not an array are sent as none: id 5 with null gives `435[]`.
    return "43" + std::to_string(ackId) + (args.is_array() ? args : nlohmann::ordered_json::array()).dump();
}

}  // namespace Engine
