/*
 * Checks Socket.IO frames as plain text, without a connection. Decode turns a frame into a packet
 * with a kind, an acknowledgement number and data, and the Encode functions give the exact text to
 * send. A malformed frame comes back as an Invalid packet with a reason, whereas asking to encode
 * an empty event throws.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Net/SocketIOCodec.h"

namespace {

using Engine::SocketIOCodec;
using Kind = Engine::SocketIOPacket::Kind;

TEST(SocketIOCodec, DecodesThePacketsOfBothProtocols) {
    struct Case {
        std::string frame;
        Kind kind;
        int64_t ackId;
    };
    // The first digit is the transport's packet type and, after a 4, the second is the Socket.IO
    // type; further digits are the acknowledgement number. So 4212[...] reads as 4, 2 and 12, and
    // 437[...] as 4, 3 and 7. -1 means that there is no number.
    const Case cases[] = {
        {R"(0{"sid":"a","pingInterval":300,"pingTimeout":200,"maxPayload":1000})", Kind::Open, -1},
        {"1", Kind::Close, -1},
        {"2", Kind::Ping, -1},
        {"3", Kind::Pong, -1},
        {"6", Kind::Noop, -1},
        {R"(40{"sid":"x"})", Kind::Connect, -1},
        {"40", Kind::Connect, -1},
        {"41", Kind::Disconnect, -1},
        {R"(42["message","abc"])", Kind::Event, -1},
        {R"(4212["message","abc"])", Kind::Event, 12},
        {R"(42/,["message","abc"])", Kind::Event, -1},
        {R"(437["ok"])", Kind::Ack, 7},
        {R"(44{"message":"no"})", Kind::ConnectError, -1},
    };
    for (const Case& c : cases) {
        const auto p = SocketIOCodec::Decode(c.frame);
        EXPECT_EQ(p.kind, c.kind) << c.frame << ": " << p.error;
        EXPECT_EQ(p.ackId, c.ackId) << c.frame;
    }
    EXPECT_EQ(SocketIOCodec::Decode(R"(4212["message","abc"])").data[1], "abc");
}

TEST(SocketIOCodec, MalformedFramesAreInvalidWithAReasonAndNeverThrow) {
    // Well-formed JSON, but nested a hundred levels deep, which the decoder refuses.
    const std::string deep = "42" + std::string(100, '[') + std::string(100, ']');
    // Among these are an acknowledgement number too large for 64 bits and a namespace other than
    // the default "/".
    const std::string cases[] = {
        "", "9", "0", "0[1]", "0{bad", "4", "4x", "42", "42{}", "42[]", "42[5]", "42[\"message\"",
        "43[1]", "43x[1]", "4299999999999999999999[\"m\"]", "45-[\"m\"]", "42/other,[\"m\"]", "42/,", deep,
    };
    for (const std::string& frame : cases) {
        const auto p = SocketIOCodec::Decode(frame);
        EXPECT_EQ(p.kind, Kind::Invalid) << frame;
        EXPECT_FALSE(p.error.empty()) << frame;
    }
}

TEST(SocketIOCodec, EncodesEventsAcknowledgementsAndControlPackets) {
    EXPECT_EQ(SocketIOCodec::EncodeEvent(nlohmann::ordered_json::array({"message", "x"})), R"(42["message","x"])");
    // The number goes between the packet type and the array: 42, then 3.
    EXPECT_EQ(SocketIOCodec::EncodeEvent(nlohmann::ordered_json::array({"message", "x"}), 3), R"(423["message","x"])");
    EXPECT_EQ(SocketIOCodec::EncodeAck(3, nlohmann::ordered_json::array({1})), "433[1]");
    EXPECT_EQ(SocketIOCodec::EncodePong(), "3");
    EXPECT_EQ(SocketIOCodec::EncodeConnect(), "40");
    EXPECT_EQ(SocketIOCodec::EncodeDisconnect(), "41");
    EXPECT_THROW(SocketIOCodec::EncodeEvent(nlohmann::ordered_json::array()), std::invalid_argument);
    // Text that is not UTF-8 is replaced, not thrown out of the send.
    EXPECT_NO_THROW(SocketIOCodec::EncodeEvent(nlohmann::ordered_json::array({"message", std::string("\xff\xfe")})));
}

}  // namespace
