/*
 * Turns table requests into socket.io messages and settles each with at most one call, to `ack` or
 * to `fail`. Insert and Read only build the JSON; Request adds the player's credentials, starts
 * the deadline, then emits the message or parks it in waiting_, which Flush empties once the
 * connection is up. Init must come first, as Factory sees to, since requests made without a
 * manager fail at once.
 */
#include "Zeph/LiveDB.h"

#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Net/SocketIOManager.h"
#include "Engine/Ref.h"
#include "Engine/TypeRegistry.h"
#include "Zeph/Log.h"
#include "Zeph/NetSettings.h"
#include "Zeph/Qline.h"
#include "Zeph/WireMessage.h"
#include "Zeph/ZephInit.h"

namespace Zeph {

namespace {
Engine::Ref<LiveDB> instance;
}

bool LiveDB::applicationIsQuitting = false;

void LiveDB::Describe(Engine::TypeInfo&) {}

LiveDB::LiveDB() = default;
// Expires the weak references held by the connect handler and parked sends before manager_ is
// destroyed, so a late callback returns without touching this object.
LiveDB::~LiveDB() { alive_.reset(); }

LiveDB* LiveDB::Instance() {
    // Null here keeps a late caller from creating a new object during shutdown, so callers must
    // check the result.
    if (applicationIsQuitting) return nullptr;
    if (!instance) {
        instance = Factory("LiveDB");
        Engine::DontDestroyOnLoad(instance->gameObject());
    }
    return instance.Get();
}

LiveDB* LiveDB::Factory(const std::string& name) {
    LiveDB* db = Engine::GameObject::Create(name)->AddComponent<LiveDB>();
    db->Init(NetSettings::Current().tableUrl);
    return db;
}

void LiveDB::Init(const std::string& endpoint) {
    const Engine::SocketIOSessionOptions options = NetSettings::Current().SessionOptions();
    try {
        // Only TLS with a checked certificate: rows and the player's token cross this connection.
        manager_ = std::make_unique<Engine::SocketIOManager>(endpoint, options);
    } catch (const std::exception& e) {
        // manager_ stays null after this: IsConnected gives false, Request fails with "no table
        // service" and HookInsert does nothing.
        Log::Error(LogTag::NET, "LiveDB endpoint refused", WireMessage::Printable(e.what()));
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    manager_->OnConnect([this, alive] {
        if (!alive.lock()) return;
        Log::Info(LogTag::NET, "LiveDB connected");
        Flush();
    });
    manager_->OnConnectFailed([](const std::string& why) { Log::Warning(LogTag::NET, "LiveDB connect failed", WireMessage::Printable(why)); });
}

bool LiveDB::IsConnected() const { return manager_ && manager_->connected(); }

void LiveDB::Flush() {
    // Moved out first, so a request parked while these run lands in the emptied waiting_ and does
    // not disturb the loop.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& send : waiting) send();
}

void LiveDB::Insert(const std::string& table, const Json& row, Ack ack, Failure fail) {
    Request({{"action", "post"}, {"db", db}, {"table", table}, {"item", row}}, std::move(ack), std::move(fail));
}

void LiveDB::Read(const std::string& table, const std::string& param, Ack ack, Failure fail) {
    Request({{"action", "get"}, {"db", db}, {"table", table}, {"param", param}}, std::move(ack), std::move(fail));
}

void LiveDB::Request(Json request, Ack ack, Failure fail) {
    // One outcome per request: the answer, an error answer, or the deadline.
    auto done = std::make_shared<bool>(false);
    auto failOnce = [done, fail](const std::string& why) {
        // The flag is set before `fail` runs, so a later answer or deadline finds the request
        // settled and stops here.
        if (*done) return;
        *done = true;
        Log::Warning(LogTag::NET, "LiveDB request failed", WireMessage::Printable(why));
        if (fail) fail(why);
    };
    if (!manager_) {
        failOnce("no table service");
        return;
    }
    // Credentials are taken when the request is made, not when it is sent: one parked before
    // sign-on goes out without them.
    if (ZephInit* z = ZephInit::Instance(); z && z->core && z->signed_) {
        request["hid"] = z->core->id();
        request["token"] = z->core->token;
    }
    // The clock starts now, so time spent in waiting_ counts. failOnce holds no pointer to this
    // object.
    Qline::SetTimeOutRealtime([failOnce] { failOnce("timed out"); }, NetSettings::Current().requestTimeoutSeconds);
    std::weak_ptr<bool> alive = alive_;
    auto send = [this, alive, request = std::move(request), ack = std::move(ack), failOnce, done] {
        // A parked request that has already timed out is dropped here, so its caller is not told
        // of failure for a row that is then sent.
        if (!alive.lock() || *done) return;
        manager_->Emit("message", request, [ack, failOnce, done](const Engine::SocketIOManager::Args& args) {
            if (*done) return;
            const Json answer = args.is_array() && !args.empty() ? args[0] : Json();
            // [{"list": []}] passes as an empty result; [{"error": "full"}] fails with "full";
            // [{"error": 5}] and [] both fail with "malformed answer".
            if (!answer.is_object() || answer.contains("error") || !answer.contains("list")) {
                failOnce(answer.is_object() && answer.contains("error") && answer["error"].is_string() ? answer["error"].get<std::string>()
                                                                                                      : "malformed answer");
                return;
            }
            *done = true;
            if (ack) ack(answer);
        });
    };
    if (manager_->connected()) send();
    else waiting_.push_back(std::move(send));
}

void LiveDB::HookInsert(const std::string& table, std::function<void(const Json& row)> onInsert) {
    if (!manager_) return;
    manager_->On("/hook/insert/" + table, [table, onInsert = std::move(onInsert)](const Engine::SocketIOManager::Args& args) {
        const Json row = args.is_array() && !args.empty() ? args[0] : Json();
        Log::TestShout("HookInsert", WireMessage::Printable(table), static_cast<int>(row.dump().size()));
        if (onInsert) onInsert(row);
    });
}

}  // namespace Zeph

using Zeph::LiveDB;
ENGINE_REGISTER_COMPONENT(LiveDB);
