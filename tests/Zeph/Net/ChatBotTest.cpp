/*
 * Runs ChatBot against the test server. One test sends a burst under changing think delays and
 * checks that the echoes keep their order; the other checks that equal questions share one request
 * and that a topic set early is sent after sign-on. Answers arrive only while the test pumps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Time.h"
#include "Zeph/ChatBot.h"
#include "tests/Zeph/Net/OnlineFixture.h"

namespace {

class ChatBotOnline : public ZephTest::OnlineFixture {
protected:
    ZephTest::OnlineServer::Options ServerOptions() const override {
        ZephTest::OnlineServer::Options o;
        o.floodPerSecond = 5000;  // the thousand go out in one burst
        return o;
    }
};

TEST_F(ChatBotOnline, AThousandBotMessagesArriveInOrderThoughTheyKeepArriving) {
    ZephInit* z = SignedOn();
    auto bot = z->Use<Zeph::ChatBot>();
    EXPECT_EQ(z->Use<Zeph::ChatBot>(), bot);
    // Alternating thinks: with a delay that restarts at the first delivery, a message arriving then
    // would overtake those still pending.
    int turn = 0;
    // Odd calls give 0.02 s and even ones none, so the first message waits while the second could
    // be delivered at once.
    bot->thinkRange = [&] { return (++turn % 2) ? 0.02f : 0.0f; };
    std::vector<std::string> heard;
    bot->OnAnswer([&](const std::string& text) { heard.push_back(text); });
    constexpr int kCount = 1000;
    for (int i = 0; i < kCount; ++i) {
        bot->Send("m" + std::to_string(i));
        if (i % 100 == 99) PumpFor(0.02);  // deliveries start while more are coming
    }
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == kCount; }, 20.0));
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(heard[i], "echo: m" + std::to_string(i)) << i;
    // With nothing left pending, the delay must be back at zero.
    EXPECT_EQ(bot->thinkTime, 0.0f);
}

TEST_F(ChatBotOnline, ThePrivateAnswerIsSharedByAWaitingSecondQuestionAndTheTopicGoesOnceSignedOn) {
    ZephInit* z = ZephInit::Instance();
    auto bot = z->Use<Zeph::ChatBot>();
    bot->SetTopic();  // before sign-on: waits for it
    std::vector<std::string> answers;
    bot->Send("hello", [&](const std::string& a) { answers.push_back("1 " + a); });
    // Nothing was pumped since the first question, so that one is still unanswered; this one joins
    // it, and the single answer goes to both callbacks in the order they asked.
    bot->Send("hello", [&](const std::string& a) { answers.push_back("2 " + a); });
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"1 echo: hello", "2 echo: hello"}));
    const std::string received = server_->Control(R"({"op":"received"})");
    EXPECT_NE(received.find(R"({"route":"chatbot/set","args":[{"topic":"random"}]})"), std::string::npos) << received;
    size_t privates = 0;
    // Stepping one past each match is what ends the search; from the same position find would
    // return the same match forever.
    for (size_t at = 0; (at = received.find("chatbot/msg/private", at)) != std::string::npos; ++at) ++privates;
    EXPECT_EQ(privates, 1u);
}

}  // namespace
