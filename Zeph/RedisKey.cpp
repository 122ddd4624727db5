#include "Zeph/RedisKey.h"

#include "Zeph/Client.h"
#include "Zeph/Log.h"
#include "Zeph/MD5.h"
#include "Zeph/SimpleCast.h"
#include "Zeph/ZephInit.h"

namespace Zeph {

int RedisKey::hit = 0;

namespace {

constexpr const char* kNames[RedisKey::kCommands] = {
    "EXISTS", "GET", "HEXISTS", "HGET", "HGETALL", "HKEYS", "HLEN", "HMGET", "HSTRLEN", "HVALS", "LLEN", "LPOP", "LRANGE",
    "MGET", "RPOP", "SCARD", "SISMEMBER", "SMEMBERS", "PING", "SCAN", "SSCAN", "STRLEN", "TTL", "ZCARD", "ZCOUNT",
    "ZRANGE", "ZRANGEBYSCORE", "ZRANK", "ZREVRANGE", "ZREVRANGEBYSCORE", "ZREVRANK", "ZSCORE", "DECR", "DECRBY", "DEL",
    "EXPIRE", "HDEL", "HINCRBY", "HSCAN", "HSET", "HMSET", "INCR", "INCRBY", "LPUSH", "LREM", "LSET", "LTRIM", "MSET",
    "RENAME", "RPUSH", "SADD", "SET", "SORT", "SPOP", "SRANDMEMBER", "SREM", "TYPE", "ZADD", "ZINCRBY", "ZREM",
    "ZREMRANGEBYRANK", "ZREMRANGEBYSCORE", "ZSCAN"};

}  // namespace

const char* RedisKey::CommandName(Command c) { return kNames[static_cast<int>(c)]; }

RedisKey::RedisKey(ZephInit* zeph, const Value& oKey, std::string p)
    : core(zeph ? zeph->core.get() : nullptr), key(oKey.Text()), path(std::move(p)) {}

RedisKey& RedisKey::AddMethod(Command name, const Args& args) {
    Value::Dict command;
    command.Set(CommandName(name), Value(Value::List(args)));
    data.emplace_back(std::move(command));
    return *this;
}

RedisKey& RedisKey::Range(Command c, int start, int stop, bool withScores) {
    Args args{start, stop};
    if (withScores) args.emplace_back("WITHSCORES");
    return AddMethod(c, args);
}

std::string RedisKey::Hash() const { return MD5::Hash(GetRoute() + SimpleCast::Json(Value(data))); }

void RedisKey::Exec(const std::optional<std::string>& route) {
    if (data.empty()) {
        Log::Warning(LogTag::REDIS, "RedisKey :: Exec --> Double call");
        return;
    }
    if (!core || !Client::IsValidRoom(key)) {
        Log::Error(LogTag::REDIS, "RedisKey.Exec refused: no client or a key that changes the route");
        data.clear();
        return;
    }
    Args message{Value(route.value_or(GetRoute()))};
    message.insert(message.end(), data.begin(), data.end());
    core->Send(message);
    // The command names only: keys and values stay out of the log.
    Log::Info(LogTag::REDIS, "RedisKey.Exec", static_cast<int>(data.size()));
    data.clear();
}

void RedisKey::Then(Read read, Failure fail) {
    const std::string route = GetRoute() + "/" + std::to_string(hit++);
    if (data.empty()) {
        // Nothing to ask: the request fails now instead of leaving its reply entry behind.
        Log::Warning(LogTag::REDIS, "RedisKey :: Exec --> Double call");
        if (fail) fail("no command");
        return;
    }
    if (!core || !Client::IsValidRoom(key)) {
        Log::Error(LogTag::REDIS, "RedisKey.Then refused: no client or a key that changes the route");
        data.clear();
        if (fail) fail("refused");
        return;
    }
    const std::string h = Hash();
    if (cache) {
        if (auto hitValue = cache->Get(h)) {
            data.clear();
            const auto* list = hitValue->If<Value::List>();
            if (read) read(list ? Args(*list) : Args{});
            return;
        }
    }
    Args message{Value(route)};
    message.insert(message.end(), data.begin(), data.end());
    Log::Info(LogTag::REDIS, "RedisKey.Exec", static_cast<int>(data.size()));
    data.clear();
    std::shared_ptr<Cache> keep = cache;
    core->OnceSend(
        message,
        [read = std::move(read), keep, h](const Args& results) {
            if (keep) keep->Set(h, Value(Value::List(results)));
            if (read) read(results);
        },
        std::move(fail));
}

}  // namespace Zeph
