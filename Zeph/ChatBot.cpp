/*
 * Sends the user's messages to the bot's room through the core, and hands the bot's messages on by
 * timers. Calls made without a core send nothing. OnAnswer's handler and its timers share pending_
 * and lastDue_, which keep the delayed messages in order.
 */
#include "Zeph/ChatBot.h"

#include <algorithm>

#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Zeph/Log.h"
#include "Zeph/Qline.h"
#include "Zeph/ZephInit.h"

namespace Zeph {

ChatBot::ChatBot(ZephInit* z) : zeph(z) {
    thinkRange = [] { return static_cast<float>(Engine::Random::Range(2, 4)); };
}

void ChatBot::Send(const Msg& msg) {
    Value::Dict body;
    body.Set("body", Value(msg.body));
    if (zeph && zeph->core) zeph->core->Send({room + "/msg", Value(body)});
}

void ChatBot::Send(const std::string& text, std::function<void(const std::string&)> answer) {
    if (!zeph || !zeph->core) return;
    Value::Dict body;
    body.Set("body", Value(text));
    zeph->core->OnceSend({room + "/msg/private", Value(body)}, [answer = std::move(answer)](const Args& a) {
        const std::string* s = a.empty() ? nullptr : a[0].If<std::string>();
        // A text reply is passed as it is, another value by its text form, and a reply without
        // arguments as an empty text.
        if (answer) answer(s ? *s : a.empty() ? std::string() : a[0].Text());
    });
}

void ChatBot::OnAnswer(std::function<void(const std::string&)> answer) {
    if (!zeph || !zeph->core) return;
    // Expires with this object, so a handler or timer that outlives the bot returns before
    // touching its members.
    std::weak_ptr<bool> alive = alive_;
    zeph->core->On(room + "/msg", [this, alive, answer = std::move(answer)](const Args& a) {
        if (!alive.lock()) return;
        const std::string text = a.empty() ? std::string() : a[0].Text();
        // Each message is due one think after the later of now and the one before it, so none
        // overtakes another; the delay starts from nothing only once all are delivered.
        const float now = Engine::Time::time();
        if (pending_ == 0) lastDue_ = now;
        // With thinks of 3 and 2 seconds, a message at 10 is due at 13, and one at 11 is due at
        // max(11, 13) + 2 = 15, a wait of 4.
        const float due = std::max(now, lastDue_) + (thinkRange ? thinkRange() : 0.0f);
        lastDue_ = due;
        thinkTime = due - now;
        ++pending_;
        Qline::SetTimeOut(
            [this, alive, answer, text] {
                if (!alive.lock()) return;
                // Done before the callback, after which no member is used.
                if (--pending_ == 0) thinkTime = 0;
                if (answer) answer(text);
            },
            thinkTime);
    });
}

void ChatBot::Set(const std::string& key, const Value& value) {
    Value::Dict data;
    data.Set(key, value);
    Set(data);
}

void ChatBot::Set(const Value::Dict& data) {
    if (!zeph) return;
    // The core is looked up when the callback runs, not when it is registered.
    zeph->OnSignOnServer([this, data] {
        if (zeph->core) zeph->core->Send({room + "/set", Value(data)});
    });
}

}  // namespace Zeph
