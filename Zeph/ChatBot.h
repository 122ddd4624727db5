#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Zeph/IZephModule.h"
#include "Zeph/Value.h"

class ZephInit;

namespace Zeph {

// The module that talks to the server's chat bot: the user's messages go out at once, a private one
// waits for its answer, and the bot's own messages are handed on after a human-like thinking delay,
// in the order they came.
class ChatBot : public IZephModule {
public:
    struct Msg {
        std::string body;
    };

    explicit ChatBot(ZephInit* zeph);

    void Send(const std::string& body) { Send(Msg{body}); }
    void Send(const Msg& msg);
    void Send(const std::string& body, std::function<void(const std::string&)> answer);
    void OnAnswer(std::function<void(const std::string&)> answer);
    void SetTopic(const std::string& topic = "random") { Set("topic", Value(topic)); }
    void Set(const std::string& key, const Value& value);
    void Set(const Value::Dict& data);

    float thinkTime = 0;
    std::string room = "chatbot";
    ZephInit* zeph;
    std::function<float()> thinkRange;

private:
    int pending_ = 0;
    float lastDue_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zeph
