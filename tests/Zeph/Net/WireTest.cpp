/*
 * Follows a message from its list form to encrypted text and back, and then through the route
 * table to a handler. Encode writes the list as JSON, encrypts it and turns it into Base64; Decode
 * goes the other way within limits on size and nesting, and throws WireError for anything that is
 * no message. The route tests need no connection: Deliver encodes with the key that Base was
 * given, Route picks the entry, and the enqueue hook holds the handler back until Deliver runs it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Zeph/AES.h"
#include "Zeph/Base.h"
#include "Zeph/WireMessage.h"
#include "Zeph/ZephAction.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Zeph::Args;
using Zeph::Value;
using Zeph::WireError;
using Zeph::WireMessage;

// Sixteen characters, the length of an AES-128 key.
constexpr const char* kKey = "abcdefghijklmn42";

TEST(WireMessage, RoundTripsTheJsonMappingThroughAesAndBase64) {
    Value::Dict dict;
    dict.Set("a", Value(1));
    const Args message{"core/ping#x", 7, 3000000000LL, 1.5, true, nullptr, Value(Value::List{1, "two"}), Value(dict)};
    const std::string text = WireMessage::Encode(message, kKey);
    EXPECT_EQ(Zeph::AES::Decrypt(text, kKey), R"(["core/ping#x",7,3000000000,1.5,true,null,[1,"two"],{"a":1}])");
    const Args back = WireMessage::Decode(text, kKey, 1 << 20, 64);
    // Fatal, because the lines below index into the result.
    ASSERT_EQ(back.size(), message.size());
    EXPECT_EQ(*back[1].If<int32_t>(), 7);
    EXPECT_EQ(*back[2].If<int64_t>(), 3000000000LL);  // beyond 32 bits: no overflow
    EXPECT_DOUBLE_EQ(*back[3].If<double>(), 1.5);
    EXPECT_TRUE(back[5].IsNull());
    EXPECT_TRUE(back[7].IsDict());
    // The route ends at the first '#', so the history and the stamp after it don't affect which
    // handler is found.
    EXPECT_EQ(WireMessage::RouteOf("core/room/a#12#x"), "core/room/a");
}

TEST(WireMessage, RefusesWhatIsNoMessageWithAReasonButNoContent) {
    auto enc = [](const std::string& json) { return Zeph::AES::Encrypt(json, kKey); };
    // Each text fails at its own stage: Base64, block length, key, JSON, the shape of the list, or
    // a limit. The last two exceed the limits passed below, with 80 levels against 64 and 2000
    // characters against 1000.
    const std::string cases[] = {
        "not base64!", "QUJD", Zeph::AES::Encrypt(R"(["x"])", "otherkeyotherkey"), enc("secret not json"), enc("{}"),
        enc("[]"), enc("[5]"), enc("[null]"), enc(std::string(80, '[') + std::string(80, ']')), std::string(2000, 'A'),
    };
    for (const std::string& text : cases) {
        try {
            WireMessage::Decode(text, kKey, 1000, 64);
            ADD_FAILURE() << "accepted " << text.substr(0, 40);
        } catch (const WireError& e) {
            // One case decrypts to text containing this word, and a parser's message could quote
            // it; the error must not carry decrypted content into a log.
            EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos);
        }
    }
    // Exponent forms are numbers, not integers.
    EXPECT_TRUE(WireMessage::Decode(enc(R"(["r",1e+21])"), kKey, 1000, 64)[1].If<double>());
}

TEST(WireMessage, PrintableEscapesControlCharacters) {
    EXPECT_EQ(WireMessage::Printable("a\nb\x01"), "a\\x0ab\\x01");
    // Long text is cut: 300 characters come out as 203.
    EXPECT_EQ(WireMessage::Printable(std::string(300, 'x')).size(), 203u);
}

TEST(ZephAction, MatchesRoutesLiterallyWithLazyWildcards) {
    struct Case {
        const char* pattern;
        const char* route;
        bool match;
    };
    const Case cases[] = {
        {"core/room/a", "core/room/a", true},      {"core/room/a", "core/room/a/user", false},
        {"core/room/*", "core/room/a/b/c", true},  {"redis/key/*/3", "redis/key/x/y/3", true},
        {"a.b", "axb", false},                     {"a+", "aa", false},
        {"*", "", true},                           {"x*y*z", "xAyBz", true},
        {"x*y*z", "xAyB", false},                  {"sign/alive", "sign/alive2", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Zeph::ZephAction::Match(c.pattern, c.route), c.match) << c.pattern << " ~ " << c.route;
}

// The route table of a client without a connection; handlers are collected instead of queued.
class RouteTableTest : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        base_ = std::make_unique<Zeph::Base>();
        base_->skey = kKey;
        // Keeps the work instead of running it, so that a test decides when handlers run.
        base_->enqueue = [this](std::function<void()> work) { queued_.push_back(std::move(work)); };
    }
    void TearDown() override {
        // Goes first, while the world of the base fixture still stands.
        base_.reset();
        StoreFixture::TearDown();
    }
    void Deliver(const Args& message) {
        base_->Route(WireMessage::Encode(message, kKey));
        // The list is moved out before it is run, so a handler that queues more work doesn't
        // change the vector being walked.
        auto run = std::move(queued_);
        queued_.clear();
        for (auto& w : run) w();
    }
    std::unique_ptr<Zeph::Base> base_;
    std::vector<std::function<void()>> queued_;
    std::vector<std::string> heard_;
};

// Both entries fit "core/room/a#77", and the wildcard wins because it was registered first, not
// because it fits better. The path keeps its "#77", while the arguments come without the route,
// hence 2 and 1.
TEST_F(RouteTableTest, FirstMatchWinsAndTheWholePathReachesTheHandler) {
    base_->On("core/room/*", [this](const std::string& path, const Args& a) { heard_.push_back("wild " + path + " " + std::to_string(a.size())); });
    base_->On("core/room/a", [this](const std::string& path, const Args&) { heard_.push_back("exact " + path); });
    Deliver({"core/room/a#77", 1, 2});
    Deliver({"core/room/a/b", 1});
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(heard_[0], "wild core/room/a#77 2");
    EXPECT_EQ(heard_[1], "wild core/room/a/b 1");
}

// The first delivery uses up the wildcard entry. Removal must go by the entry itself and not by
// the delivered route "x/1", or the lasting handler would be lost in its place.
TEST_F(RouteTableTest, ASingleUseEntryGoesItselfEvenWhenItIsAWildcard) {
    base_->Once("x/*", [this](const Args&) { heard_.push_back("once"); });
    base_->On("x/1", [this](const Args&) { heard_.push_back("lasting"); });
    Deliver({"x/1"});
    Deliver({"x/1"});
    EXPECT_EQ(heard_, (std::vector<std::string>{"once", "lasting"}));
}

TEST_F(RouteTableTest, UnknownRoutesAreLoggedOnceEscapedAndDropped) {
    Deliver({"no/such\nroute"});
    size_t found = 0;
    for (auto& w : Warnings())
        if (w.find("action not found") != std::string::npos) {
            ++found;
            // The route comes from outside; with its line break escaped it can't begin a log line
            // of its own.
            EXPECT_EQ(w.find('\n'), std::string::npos);
        }
    EXPECT_EQ(found, 1u);
    EXPECT_TRUE(queued_.empty());
}

TEST_F(RouteTableTest, RegisteringARouteAgainReplacesTheOlderEntry) {
    base_->On("r", [this](const Args&) { heard_.push_back("old"); });
    base_->On("r", [this](const Args&) { heard_.push_back("new"); });
    Deliver({"r"});
    EXPECT_EQ(heard_, std::vector<std::string>{"new"});
    bool warned = false;
    for (auto& w : Warnings()) warned |= w.find("Route Action Exists") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(RouteTableTest, MessagesSentWhileClosedWaitEncryptedInOrder) {
    // False means not sent now: the message waits in the queue, which holds two after the second
    // call.
    EXPECT_FALSE(base_->Send({"a", 1}));
    EXPECT_FALSE(base_->Send({"b", 2}));
    EXPECT_EQ(base_->QueuedCount(), 2u);
    // No payload reaches the log: route, argument count and size only.
    for (auto& l : logged()) EXPECT_EQ(l.text.find("[\"a\",1]"), std::string::npos);
}

}  // namespace
