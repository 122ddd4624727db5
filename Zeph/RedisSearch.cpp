/*
 * Turns index writes and queries under one key into messages sent through a Client. Both paths
 * refuse, with a log entry, when there is no client or the key fails the room-name check; only a
 * query expects a reply or reports failure to its caller.
 */
#include "Zeph/RedisSearch.h"

#include "Zeph/Client.h"
#include "Zeph/Log.h"
#include "Zeph/ZephInit.h"

namespace Zeph {

int RedisSearch::hit = 0;

RedisSearch::RedisSearch(ZephInit* zeph, const Value& oKey) : core(zeph ? zeph->core.get() : nullptr), key(oKey.Text()) {}

void RedisSearch::Write(const std::string& method, Args args) {
    if (!core || !Client::IsValidRoom(key)) {
        Log::Error(LogTag::REDIS, "RedisSearch refused: no client or an index name that changes the route");
        return;
    }
    args.insert(args.begin(), Value(GetRoute(method)));
    core->Send(args);
}

void RedisSearch::Query(const std::string& text, std::function<void(const Args&)> cbk, Failure fail) {
    // The counter is shared by all instances and keeps the reply routes of queries apart: with hit
    // at 7 and key "docs" the route is "reds/query/docs/7".
    const std::string route = GetRoute("query") + "/" + std::to_string(hit++);
    if (!core || !Client::IsValidRoom(key)) {
        Log::Error(LogTag::REDIS, "RedisSearch refused: no client or an index name that changes the route");
        if (fail) fail("refused");
        return;
    }
    core->OnceSend({route, text}, std::move(cbk), std::move(fail));
}

}  // namespace Zeph
