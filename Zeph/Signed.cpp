/*
 * Carries the sign-in and presence requests of a Client and keeps its connection alive. The
 * request methods each send one message and turn the reply into plain types, checking every
 * element's type before use. The keep-alive part works in a loop: AliveStart sends the first
 * message, and each reply restarts the interval that sends the following ones, with the period the
 * server asked for if it is within bounds.
 */
#include "Zeph/Signed.h"

#include <charconv>

#include "Zeph/Client.h"
#include "Zeph/Log.h"
#include "Zeph/NetSettings.h"
#include "Zeph/Qline.h"

namespace Zeph {

namespace {

const std::string* TextAt(const Args& a, size_t i) { return i < a.size() ? a[i].If<std::string>() : nullptr; }

}  // namespace

Signed::Connect::Connect(Status s) : status(s), UTC(Base::TimeUTC()) {}

// Any status text but "online" counts as offline. UTC is set only when the whole text is a tick
// count in the valid range; "12x" leaves it at its default.
Signed::Connect::Connect(const std::string& s, const std::string& utc) : status(s == "online" ? Status::Online : Status::Offline) {
    int64_t ticks = 0;
    const auto [p, ec] = std::from_chars(utc.data(), utc.data() + utc.size(), ticks);
    if (ec == std::errc() && p == utc.data() + utc.size() && DateTime::IsValidTicks(ticks)) UTC = DateTime(ticks);
}

Signed::Signed(Client& z) : zeph(z) {}

// The interval's callback captures this, so its timer must not outlive the object.
Signed::~Signed() {
    AliveStoInStop();
    AliveStoOutStop();
}

void Signed::Auth(const std::string& provider, const std::string& user, const std::string& code,
                  std::function<void()> ready, Failure fail) {
    Args request{"sign/auth", provider, user};
    if (!code.empty()) request.emplace_back(code);
    zeph.OnceSend(
        request,
        [this, ready = std::move(ready), fail](const Args& a) {
            const std::string* id = TextAt(a, 0);
            // The second element has two meanings: the reason when the id is missing or not valid,
            // the token when it is accepted. The id is therefore checked first, and nothing on the
            // client changes after a refusal.
            if (!id || !Client::IsValidId(*id)) {
                const std::string* reason = TextAt(a, 1);
                Log::Warning(LogTag::AUTH, "sign/auth refused");
                if (fail) fail(reason ? *reason : "refused");
                return;
            }
            zeph.SetId(*id);
            // A missing or empty token leaves the client's present one in place.
            if (const std::string* token = TextAt(a, 1); token && !token->empty()) zeph.token = *token;
            if (ready) ready();
        },
        fail);
}

void Signed::Hids(const std::string& provider, const std::vector<std::string>& users,
                  std::function<void(const std::vector<std::optional<std::string>>&)> ready, Failure fail) {
    if (users.empty()) {
        ready({});
        return;
    }
    zeph.OnceSend(
        {"sign/hids/" + provider, Value(users)},
        [ready = std::move(ready)](const Args& a) {
            std::vector<std::optional<std::string>> ids;
            // An element that is no text becomes nullopt instead of being left out, so positions
            // match the reply: ["a", null, "b"] gives three entries with the middle one empty.
            for (auto& v : a) ids.push_back(v.If<std::string>() ? std::optional<std::string>(*v.If<std::string>()) : std::nullopt);
            ready(ids);
        },
        std::move(fail));
}

void Signed::Providers(const std::string& hid, std::function<void(const std::map<std::string, std::string>&)> ready,
                       Failure fail) {
    zeph.OnceSend(
        {"sign/provider/" + hid, hid},
        [ready = std::move(ready)](const Args& a) {
            std::map<std::string, std::string> out;
            // The reply is a flat list of pairs: ["p1", "u1", "p2", "u2"] gives two entries.
            // Testing i + 1 keeps a last unpaired element from being read, and emplace keeps the
            // first user when a provider is repeated.
            for (size_t i = 0; i + 1 < a.size(); i += 2) {
                const std::string* p = TextAt(a, i);
                const std::string* u = TextAt(a, i + 1);
                if (p && u) out.emplace(*p, *u);
            }
            if (a.size() % 2) Log::Warning(LogTag::AUTH, "sign/provider reply with an odd element ignored");
            ready(out);
        },
        std::move(fail));
}

void Signed::Status(const std::vector<std::string>& hids,
                    std::function<void(const std::map<std::string, std::vector<Connect>>&)> ready, Failure fail) {
    if (hids.empty()) {
        ready({});
        return;
    }
    zeph.OnceSend(
        {"sign/status", Value(hids)},
        [ready = std::move(ready)](const Args& a) {
            std::map<std::string, std::vector<Connect>> out;
            for (auto& entry : a) {
                const Value::List* pair = entry.If<Value::List>();
                const std::string* id = pair && pair->size() == 2 ? (*pair)[0].If<std::string>() : nullptr;
                const Value::List* list = id ? (*pair)[1].If<Value::List>() : nullptr;
                if (!list) {
                    Log::Warning(LogTag::AUTH, "sign/status entry malformed, skipped");
                    continue;
                }
                // Each entry has the form [id, [[status, ticks], ...]]. An id with an empty list
                // still gets a key, so callers can tell it from an id the reply left out, and a
                // repeated id adds to the same list.
                auto& connects = out[*id];
                for (auto& c : *list) {
                    const Value::List* sc = c.If<Value::List>();
                    if (sc && sc->size() == 2 && (*sc)[0].IsString() && (*sc)[1].IsString())
                        connects.emplace_back(*(*sc)[0].If<std::string>(), *(*sc)[1].If<std::string>());
                }
            }
            ready(out);
        },
        std::move(fail));
}

void Signed::Authbot(const std::string& provider, std::function<void(const std::string&)> ready, Failure fail) {
    zeph.OnceSend(
        "sign/authbot/" + provider,
        [ready = std::move(ready), fail](const Args& a) {
            const std::string* id = TextAt(a, 0);
            if (!id) {
                if (fail) fail("no id");
                return;
            }
            ready(*id);
        },
        fail);
}

void Signed::AliveStart() {
    // The handler is registered before the first message goes out, so the reply finds it in place.
    zeph.On("sign/alive", [this](const Args& a) { OnAliveReply(a); });
    AliveSend(0);
}

// The interval passes its index, which is not needed here. While disconnected nothing is sent, but
// the interval keeps running and sends again once the connection is back.
void Signed::AliveSend(int) {
    if (!zeph.IsConnected()) return;
    zeph.Send({"sign/alive"});
}

void Signed::OnAliveReply(const Args& a) {
    AliveStoInStop();
    if (!a.empty()) {
        // The server sets the period, within bounds: 0 or a negative period would flood it.
        const NetSettings& s = NetSettings::Current();
        const int32_t* seconds = a[0].If<int32_t>();
        // An absent, non-integer or out-of-range period keeps the current one. With bounds of 10
        // and 60, for example, a reply of 45 is taken and 0 is refused. An empty reply also keeps
        // it, without a warning.
        if (seconds && *seconds >= s.aliveMinSeconds && *seconds <= s.aliveMaxSeconds)
            frequency = *seconds;
        else
            Log::Warning(LogTag::NET, "keep-alive period refused, kept", frequency);
    }
    AliveStoOutStop();
    SetInterval([this](int index) { AliveSend(index); }, static_cast<float>(frequency));
}

void Signed::SetInterval(std::function<void(int)> cbk, float seconds) {
    AliveStoOutStop();
    timerIndexOut = Qline::SetIntervalRealtime(std::move(cbk), seconds);
    // Qline reports a timer that did not start as 0, while the timer fields here use -1 for none.
    // Without the change AliveStoOutStop would try to stop timer 0.
    if (timerIndexOut == 0) timerIndexOut = -1;
}

void Signed::AliveStoInStop() {
    if (timerIndexIn != -1) Qline::SetTimeOutStop(timerIndexIn);
    timerIndexIn = -1;
}

// Resetting to -1 makes a second call harmless, which matters because OnAliveReply and SetInterval
// both stop the timer in one pass.
void Signed::AliveStoOutStop() {
    if (timerIndexOut != -1) Qline::SetTimeOutStop(timerIndexOut);
    timerIndexOut = -1;
}

void Signed::UpdateStatus() {
    if (zeph.status == Base::Status::close) AliveStoInStop();
}

}  // namespace Zeph
