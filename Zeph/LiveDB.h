#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

namespace Engine {
class SocketIOManager;
}

namespace Zeph {

// The table service client: rows inserted into and read from named tables over a socket.io
// connection of its own (TLS, certificates checked), the service's answer coming as the event's
// acknowledgement. Every request carries the signed-on player's id and token; an answer that does
// not come in time (or an error answer) goes to `fail`. Rows are JSON objects; none reaches a log.
class LiveDB : public Engine::Behaviour {
public:
    using Json = nlohmann::ordered_json;
    using Ack = std::function<void(const Json& query)>;  // {"list": [rows], "pageInfo": {...}}
    using Failure = std::function<void(const std::string& why)>;

    static void Describe(Engine::TypeInfo& t);

    // None once the application is quitting; else the one kept across scene loads.
    static LiveDB* Instance();
    static LiveDB* Factory(const std::string& name);
    static bool applicationIsQuitting;

    LiveDB();
    ~LiveDB() override;

    void Init(const std::string& endpoint);
    void Insert(const std::string& table, const Json& row, Ack ack, Failure fail = {});
    void Read(const std::string& table, const std::string& param, Ack ack, Failure fail = {});
    // Rows that others insert into `table` go to `onInsert` (and are counted in the log, never shown).
    void HookInsert(const std::string& table, std::function<void(const Json& row)> onInsert = {});

    bool IsConnected() const;
    void OnApplicationQuit() override { applicationIsQuitting = true; }

    std::string db = "service";

private:
    void Request(Json request, Ack ack, Failure fail);
    void Flush();

    std::unique_ptr<Engine::SocketIOManager> manager_;
    std::vector<std::function<void()>> waiting_;  // requests made before the connection is up
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zeph
