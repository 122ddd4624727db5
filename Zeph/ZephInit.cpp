/*
 * Awake decides which component becomes the shared instance, and Initialize builds its client,
 * wires the client's callbacks and starts the sign-on. `signed_` and `signing` steer that sign-on:
 * SendSignOn repeats itself until a reply arrives, and callers that need the reply wait in
 * `signOnServer` until it comes or their timer fires. Connection events pass through the locked
 * queue, which Update drains, before the modules hear them. Callbacks hold a Ref to the component
 * and test it first, since they can run after it has gone.
 */
#include "Zeph/ZephInit.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Resources.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"
#include "Zeph/Log.h"
#include "Zeph/NetSettings.h"
#include "Zeph/Prefs.h"
#include "Zeph/Qline.h"
#include "Zeph/Signed.h"

ENGINE_REGISTER_COMPONENT(ZephInit);

using Zeph::Log;
using Zeph::LogTag;

// Initialize passes this to the client it builds, so another server has to be set before the
// component awakes.
std::string ZephInit::url = Zeph::NetSettings::Defaults().url;
bool ZephInit::mobilePlatform = false;
std::function<bool()> ZephInit::internetProbe;
int ZephInit::instcount = 0;
std::function<void()> ZephInit::onInternetNotReachable;
std::function<void()> ZephInit::onInternetReachable;
bool ZephInit::internetReachable = true;

namespace {

Engine::Ref<ZephInit> instance;
// Made once per World (run): a new run counts its initialisers from 0 again.
struct RunCount {
    explicit RunCount(Engine::World&) { ZephInit::instcount = 0; }
};
// The main-thread queue shared by every initialiser.
std::mutex executionLock;
std::vector<std::function<void()>> executionQueue;

// Indexed by the enum's value, so the order must match: email is 2 and names[2] is "email". A new
// provider needs its name at the same position, or the index runs past the table.
const char* AuthProviderName(ZephInit::AuthProvider p) {
    static const char* names[] = {"random", "guest", "email", "phone", "facebook", "apple", "google"};
    return names[static_cast<int>(p)];
}

}  // namespace

void ZephInit::Describe(Engine::TypeInfo&) {}

ZephInit::~ZephInit() = default;

// `instance` is assigned in Awake, not here, so the result depends on AddComponent having run
// Awake before it returns.
ZephInit* ZephInit::Instance() {
    if (!instance) Engine::GameObject::Create("New Game Object")->AddComponent<ZephInit>();
    return instance.Get();
}

ZephInit* ZephInit::Existing() { return instance.Get(); }

// Counts only what Update has not yet taken. An action already drained but still waiting for its
// frame in ActionWrapper is not seen, so true does not mean that every handler has run.
bool ZephInit::QueueEmpty() {
    std::lock_guard<std::mutex> lock(executionLock);
    return executionQueue.empty();
}

// "Zeph::Chat" gives "Chat". Use finds modules by this name, so module types must differ in more
// than their namespace. The demangled text is allocated with malloc and has to be freed; if
// demangling fails, the mangled name is used and free gets null.
std::string ZephInit::SimpleName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : type.name();
    std::free(raw);
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// On a phone index 0 gives "hid:0"; elsewhere the data path is added, which keeps identities under
// different paths apart. Changing `mobilePlatform` changes the key, so an id stored before is no
// longer found.
std::string ZephInit::GetHIDKey(int index) {
    std::string key = "hid:" + std::to_string(index);
    if (!IsMobile()) key += ":" + Engine::Application::persistentDataPath();
    return key;
}

std::string ZephInit::GetHID(int index) { return Zeph::Prefs::Get<std::string>(GetHIDKey(index), "hid", ""); }

std::string ZephInit::GetToken(int index) { return Zeph::Prefs::Get<std::string>(GetHIDKey(index), "token", ""); }

void ZephInit::SetHID(const std::string& hid) {
    Zeph::Prefs::Set(GetHIDKey(index), "hid", Zeph::Value(hid));
    Zeph::Prefs::Save();
}

void ZephInit::SetToken(const std::string& token) {
    Zeph::Prefs::Set(GetHIDKey(index), "token", Zeph::Value(token));
    Zeph::Prefs::Save();
}

bool ZephInit::IsCoreIdSetted() const { return core && !core->id().empty(); }

void ZephInit::Awake() {
    // Off phones the application keeps running in the background; this platform never suspends it.
    if (!singleton) {
        // Outside singleton mode the component builds its client either way, but becomes the
        // shared instance only when there is none and it is online. It gets no new name or index
        // and is not kept across scenes.
        if (!instance && !IsOffline()) instance = this;
        Initialize(false);
        return;
    }
    if (!instance) {
        // Set before Initialize, so that anything reached from there that calls Instance() finds
        // this component and does not create a second one.
        instance = this;
        Initialize(true);
        Engine::DontDestroyOnLoad(gameObject());
    } else if (instance.Get() != this) {
        // A later singleton removes its whole game object without initialising, so it never opens
        // a client of its own.
        Engine::Destroy(gameObject());
    }
}

void ZephInit::Initialize(bool isSingle) {
    if (isSingle) {
        const std::string name = gameObject()->name() == "New Game Object" ? "Zeph" : gameObject()->name();
        gameObject()->SetName(name + "[" + std::to_string(index) + "]");
        // Has to come before `instcount` is read: creating the service resets the count for the
        // new run, so its first singleton takes index 0 and leaves the count at 1.
        Engine::World::Current().Service<RunCount>();
        index = instcount;
        ++instcount;
    }
    // An offline component keeps `core` null, which is why several methods test IsOffline() or
    // `core` before they use it.
    if (IsOffline()) return;
    core = std::make_unique<Zeph::Client>(url, Zeph::NetSettings::Current().wireKey);
    // The stored identity has to be in place before Sign below, which chooses its path by whether
    // the client has an id.
    core->SetId(GetHID());
    core->token = GetToken(index);
    Engine::Ref<ZephInit> self(this);
    core->enqueue = [self](std::function<void()> work) {
        if (self) self->Enqueue(std::move(work));
    };
    // The Ref is tested twice because the work runs later: once when the client reports the event,
    // and again when the queued action finally runs.
    core->onOpen = [self] {
        if (self) self->Enqueue([self] { if (self) self->OnConnectionOpen(); });
    };
    core->onClose = [self] {
        if (self) self->Enqueue([self] { if (self) self->OnConnectionClose(); });
    };
    core->onFail = [self] {
        if (self) self->Enqueue([self] { if (self) self->OnConnectionFail(); });
    };
    core->onSignLost = [self] {
        // The server refused the restore: sign on again; the server makes a new identity.
        if (!self) return;
        // Both flags must be cleared, since Sign returns early while either is set.
        self->signed_ = false;
        self->signing = false;
        self->Sign([] {});
    };
    Sign([] {});
}

// `ready` runs at once when signed on, and also when an id is stored, so it may run before the
// server has answered; only without an id does it wait for the reply. Code that needs the server's
// confirmation belongs in OnSignOnServer or AfterSignOn.
void ZephInit::Sign(std::function<void()> ready) {
    if (signed_) {
        if (ready) ready();
        return;
    }
    if (IsCoreIdSetted()) {
        if (ready) ready();  // the stored id is trusted before the server confirms it
    } else {
        OnSignOnServer(std::move(ready));
    }
    // Tested after `ready` has run: if `ready` itself called Sign, the sign-on is already under
    // way and must not go out twice.
    if (signing) return;
    signing = true;
    SendSignOn();
}

// Success leaves `signing` true, so a new sign-on needs both flags cleared, as the Reset methods
// do. Clearing `signing` alone, as Close does, makes the failure handler below stop retrying.
void ZephInit::SendSignOn() {
    Engine::Ref<ZephInit> self(this);
    core->SignHandId(
        [self] {
            if (!self) return;
            // Set before the waiting callbacks run, so that a callback asking for the sign-on
            // again is served at once and does not join the list.
            self->signed_ = true;
            self->SetHID(self->core->id());
            self->SetToken(self->core->token);
            // The list is taken out first because a callback may add to `signOnServer`, which
            // would invalidate a loop over it. The clear is needed because a moved-from vector has
            // no guaranteed content.
            std::vector<SignOnWait> waiting = std::move(self->signOnServer);
            self->signOnServer.clear();
            for (auto& w : waiting) {
                // The timer is stopped before `ready` runs so that the same wait cannot also time
                // out; 0 marks a wait without a timer.
                if (w.timer) Zeph::Qline::SetTimeOutStop(w.timer);
                if (w.ready) w.ready();
            }
        },
        [self](const std::string& why) {
            // A sign-on that got no reply is sent again: at once when the connection closed (it
            // waits for the next open), else after a pause, so a server that answers badly is
            // not flooded (a timed-out one also keeps its route busy until its late reply).
            if (!self || self->signed_ || !self->signing) return;
            Log::Warning(LogTag::AUTH, "sign-on failed, trying again", why);
            if (why == "connection closed") {
                self->SendSignOn();
                return;
            }
            if (why == "timed out") {
                self->SendSignOn();
                // One that went out unanswered keeps its route busy; a new connection frees it,
                // and the sign-on goes out first there. One that never went out just waits again.
                if (self->core->RouteBusy("sign/handid") && self->core->IsConnected()) {
                    self->core->Close();
                    self->core->Connect();
                }
                return;
            }
            Zeph::Qline::SetTimeOutRealtime(
                [self] {
                    // Tested again because a reply, a Close or a Reset may have come during the
                    // pause.
                    if (self && !self->signed_ && self->signing) self->SendSignOn();
                },
                Zeph::NetSettings::Current().requestTimeoutSeconds);
        });
}

// Unlike Sign, this waits for the server's reply even when an id is stored. It starts no sign-on
// itself, and its entry has no timer, so it stays until a sign-on succeeds.
void ZephInit::OnSignOnServer(std::function<void()> ready) {
    if (signed_) {
        if (ready) ready();
    } else {
        signOnServer.push_back({std::move(ready), 0});
    }
}

void ZephInit::AfterSignOn(std::function<void()> ready, Failure fail) {
    if (signed_ || IsOffline() || !core) return OnSignOnServer(std::move(ready));
    const double seconds = Zeph::NetSettings::Current().requestTimeoutSeconds;
    // Fixed now, so time spent waiting counts against the request: with a 10 second limit and a
    // sign-on that takes 4, the requests made by `ready` have 6 left.
    const auto due = Zeph::Base::Clock::now() + std::chrono::duration_cast<Zeph::Base::Clock::duration>(
                                                    std::chrono::duration<double>(seconds));
    Engine::Ref<ZephInit> self(this);
    // The callback needs the timer's number, which is known only after the timer has been made, so
    // both share this cell and the callback reads it when it fires.
    auto timer = std::make_shared<int>(0);
    *timer = Zeph::Qline::SetTimeOutRealtime(
        [self, timer, fail = std::move(fail)] {
            if (self) self->SignOnWaitTimedOut(*timer, fail);
        },
        seconds);
    // The entry keeps the timer's number so that a reply can stop the timer and a timeout can find
    // the entry.
    signOnServer.push_back({[self, due, ready = std::move(ready)] {
                                if (self && self->core) self->core->AskWithin(due, ready);
                            },
                            *timer});
}

void ZephInit::SignOnWaitTimedOut(int timer, const Failure& fail) {
    // The request leaves the wait; the sign-on itself goes on for everyone else.
    auto at = std::find_if(signOnServer.begin(), signOnServer.end(), [timer](const SignOnWait& w) { return w.timer == timer; });
    // Not found means the reply has already served this wait. Returning here keeps `ready` and
    // `fail` from both being called.
    if (at == signOnServer.end()) return;
    // Removed before `fail` is called, so a later reply can no longer run its `ready`.
    signOnServer.erase(at);
    Log::Warning(LogTag::NET, "request timed out waiting for the sign-on");
    if (fail) fail("timed out");
}

void ZephInit::Auth(AuthProvider provider, const std::string& username, const std::string& code,
                    std::function<void()> ready, std::function<void(const std::string&)> fail) {
    Engine::Ref<ZephInit> self(this);
    // `fail` is copied, not moved, because it serves twice: for a timeout during the wait and for
    // a failure of the request itself.
    AfterSignOn([self, provider, username, code, ready = std::move(ready), fail] {
        if (!self || !self->core->sign) return;
        // Read before the request, because success changes the client's id and OnPosAuth reports
        // both the old and the new one.
        const std::string preHid = self->core->id();
        self->OnPreAuth();
        self->core->sign->Auth(
            AuthProviderName(provider), username, code,
            [self, preHid, ready] {
                if (!self) return;
                // Modules are told before the new identity is stored, so a module that calls
                // GetHID() in OnPosAuth still reads the previous id. On failure only `fail` runs,
                // so an OnPreAuth may have no OnPosAuth after it.
                self->OnPosAuth(preHid, self->core->id());
                self->SetHID(self->core->id());
                self->SetToken(self->core->token);
                if (ready) ready();
            },
            fail);
    }, fail);
}

void ZephInit::Providers(std::function<void(const std::map<std::string, std::string>&)> ready, Failure fail) {
    Engine::Ref<ZephInit> self(this);
    // The client's id is read inside the callback, since before the sign-on it may be empty or
    // about to be replaced.
    AfterSignOn([self, ready = std::move(ready), fail] {
        if (self && self->core->sign) self->core->sign->Providers(self->core->id(), ready, fail);
    }, fail);
}

void ZephInit::Hids(const std::string& provider, const std::vector<std::string>& users,
                    std::function<void(const std::vector<std::optional<std::string>>&)> ready, Failure fail) {
    Engine::Ref<ZephInit> self(this);
    AfterSignOn([self, provider, users, ready = std::move(ready), fail] {
        if (self && self->core->sign) self->core->sign->Hids(provider, users, ready, fail);
    }, fail);
}

void ZephInit::Status(const std::vector<std::string>& hids,
                      std::function<void(const std::map<std::string, std::vector<Zeph::Signed::Connect>>&)> ready,
                      Failure fail) {
    Engine::Ref<ZephInit> self(this);
    AfterSignOn([self, hids, ready = std::move(ready), fail] {
        if (self && self->core->sign) self->core->sign->Status(hids, ready, fail);
    }, fail);
}

// Needs a client. It neither closes the connection nor signs on; the next Sign does that, and with
// an empty id its `ready` then waits for the reply. The store is changed along with the client, so
// the next start uses the same identity.
void ZephInit::Reset(const std::string& hid) {
    signed_ = false;
    signing = false;
    core->SetId(hid);
    core->token.clear();  // a token belongs to the id it came with
    SetHID(hid);
    SetToken("");
}

void ZephInit::SignOnAsNewDevice() {
    if (IsOffline() || !core) return;
    Reset("");
    Sign([] {});
}

// Unlike Reset(hid), this leaves the client's token and the stored id and token alone, so a later
// start picks up the stored identity again.
void ZephInit::Reset() {
    signed_ = false;
    signing = false;
    core->SetId("");
}

void ZephInit::Close() {
    if (IsOffline()) return;
    // Cleared before the connection closes, so that the sign-on failure this may cause is not
    // answered with another attempt.
    signing = false;
    core->Close();
}

void ZephInit::Enqueue(std::shared_ptr<Engine::Routine> routine) {
    Engine::Ref<ZephInit> self(this);
    std::lock_guard<std::mutex> lock(executionLock);
    // The queue is shared, so any initialiser's Update may drain this, but the routine starts on
    // the component that queued it and is dropped if that one has gone. The shared pointer lets
    // the routine sit in a std::function, which must be copyable.
    executionQueue.push_back([self, routine] {
        if (self && routine && routine->Valid()) self->StartRoutine(std::move(*routine));
    });
}

void ZephInit::Enqueue(std::function<void()> action) {
    Enqueue(std::make_shared<Engine::Routine>(ActionWrapper(std::move(action))));
}

// The action is taken by value so that the coroutine owns it; a reference would dangle, since
// Enqueue has returned long before the next frame.
Engine::Routine ZephInit::ActionWrapper(std::function<void()> a) {
    co_await Engine::NextFrame();
    try {
        a();
    } catch (const std::exception& e) {
        Log::Error(LogTag::NET, "queued handler failed", e.what());
    }
}

void ZephInit::Update() {
    // The batch is taken under the lock and run without it, so a handler may enqueue again.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(executionLock);
        batch.swap(executionQueue);
    }
    // Work queued by these calls lands in the emptied queue and waits for the next drain.
    for (auto& a : batch) a();
}

// Calls the modules in the order they were registered; `hook` only labels the log line. The list
// is walked in place, so a hook must not register a new module through Use.
void ZephInit::FanOut(const char* hook, const std::function<void(Zeph::IZephModule&)>& call) {
    // One module's failure is logged and the others still hear the event.
    for (auto& [name, m] : module) {
        try {
            call(*m);
        } catch (const std::exception& e) {
            Log::Error(LogTag::NET, hook, name, e.what());
        }
    }
}

void ZephInit::OnPreAuth() {
    FanOut("OnPreAuth", [](Zeph::IZephModule& m) { m.OnPreAuth(); });
}

void ZephInit::OnPosAuth(const std::string& preHid, const std::string& posHid) {
    FanOut("OnPosAuth", [&](Zeph::IZephModule& m) { m.OnPosAuth(preHid, posHid); });
}

void ZephInit::OnConnectionOpen() {
    Log::Info(LogTag::NET, "OnConnectionOpen()");
    Engine::Ref<ZephInit> self(this);
    // Modules hear OnConnect only when the connection is open and the sign-on is confirmed. On a
    // reconnect with `signed_` still set that is at once; the first time it waits for the reply.
    OnSignOnServer([self] {
        if (!self) return;
        if (IsMobile() && self->core->sign) self->core->sign->AliveStart();
        self->FanOut("OnConnect", [](Zeph::IZephModule& m) { m.OnConnect(); });
    });
}

// Does not wait for the sign-on, so a connection lost before the reply gives modules an
// OnDisconnect without an earlier OnConnect.
void ZephInit::OnConnectionClose() {
    Log::Info(LogTag::NET, "OnConnectionClose()");
    FanOut("OnDisconnect", [](Zeph::IZephModule& m) { m.OnDisconnect(); });
}

void ZephInit::OnConnectionFail() {
    Log::Info(LogTag::NET, "OnConnectionFail()");
    FanOut("OnConnectionFail", [](Zeph::IZephModule& m) { m.OnConnectionFail(); });
}

void ZephInit::OnApplicationFocus(bool hasFocus) {
    Log::Info(LogTag::NET, "OnApplicationFocus", hasFocus);
    FanOut("OnFocus", [&](Zeph::IZephModule& m) { m.OnFocus(hasFocus); });
    // Saved after the modules have run, so preferences they write in OnFocus are included.
    if (!hasFocus) Engine::PlayerPrefs::Save();
}

void ZephInit::OnApplicationPause(bool pauseStatus) {
    Log::Info(LogTag::NET, "OnApplicationPause", pauseStatus, hitPause);
    // The first call is only logged, whatever its status: `hitPause` is 0 then and becomes 1, so
    // the second call and later ones go through.
    if (hitPause++ == 0) return;
    FanOut("OnPause", [&](Zeph::IZephModule& m) { m.OnPause(pauseStatus); });
    if (IsMobile()) CloseConnectionOnPause(pauseStatus);
}

void ZephInit::OnApplicationQuit() {
    Log::Info(LogTag::NET, "OnApplicationQuit");
    // Modules are told first, while the client has not yet been closed.
    FanOut("OnQuit", [](Zeph::IZephModule& m) { m.OnQuit(); });
    if (core) core->Close();
}

// Leaves `signing` set, unlike Close(), so a sign-on cut off by the pause is tried again. Needs a
// client.
void ZephInit::CloseConnectionOnPause(bool pause) {
    Log::Info(LogTag::NET, "CloseConnectionOnPause()", pause);
    if (pause)
        core->Close();
    else
        core->Connect();
}

// Each check schedules the next, so one call keeps the loop going. The handlers fire only on a
// change: results of true, false, false, true call onInternetNotReachable once and
// onInternetReachable once, because the state starts as reachable.
void ZephInit::CheckInternetLoop(float seconds) {
    Zeph::Qline::SetTimeOutOnceRealtime(
        "CheckInternetLoop",
        [seconds] {
            const bool reachable = !internetProbe || internetProbe();
            if (reachable) {
                if (!internetReachable) {
                    internetReachable = true;
                    if (onInternetReachable) onInternetReachable();
                }
                CheckInternetLoop(seconds);
            } else {
                if (internetReachable) {
                    // Changed before the handler is called, so a handler that reads the flag sees
                    // the new state.
                    internetReachable = false;
                    if (onInternetNotReachable) onInternetNotReachable();
                }
                CheckInternetLoop(1.0f);
            }
        },
        seconds);
}
