#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Zeph/Cache.h"
#include "Zeph/IZephModule.h"
#include "Zeph/Value.h"
#include "Zeph/ZephAction.h"

class ZephInit;

namespace Zeph {

class Client;

// A batch of key-store commands for one server key, sent as one message and answered with one
// result per command. `ZephInit::Use<RedisKey>(key)` makes a new builder each time. A key that would
// change what the route means ("/", "*", "#", blanks, control characters) is refused: nothing is
// sent and the request fails at once.
class RedisKey : public IZephModule {
public:
    enum class Command {
        EXISTS, GET, HEXISTS, HGET, HGETALL, HKEYS, HLEN, HMGET, HSTRLEN, HVALS, LLEN, LPOP, LRANGE, MGET, RPOP,
        SCARD, SISMEMBER, SMEMBERS, PING, SCAN, SSCAN, STRLEN, TTL, ZCARD, ZCOUNT, ZRANGE, ZRANGEBYSCORE, ZRANK,
        ZREVRANGE, ZREVRANGEBYSCORE, ZREVRANK, ZSCORE, DECR, DECRBY, DEL, EXPIRE, HDEL, HINCRBY, HSCAN, HSET, HMSET,
        INCR, INCRBY, LPUSH, LREM, LSET, LTRIM, MSET, RENAME, RPUSH, SADD, SET, SORT, SPOP, SRANDMEMBER, SREM, TYPE,
        ZADD, ZINCRBY, ZREM, ZREMRANGEBYRANK, ZREMRANGEBYSCORE, ZSCAN
    };
    static constexpr int kCommands = 63;
    static const char* CommandName(Command c);
    // Commands up to ZSCORE only read the store.
    static bool IsRead(Command c) { return static_cast<int>(c) <= static_cast<int>(Command::ZSCORE); }

    using Read = std::function<void(const Args& results)>;
    using Failure = std::function<void(const std::string& why)>;

    RedisKey(ZephInit* zeph, const Value& oKey) : RedisKey(zeph, oKey, "redis/key") {}
    RedisKey(ZephInit* zeph, const Value& oKey, std::string path);

    RedisKey& Exists() { return AddMethod(Command::EXISTS); }
    RedisKey& Get() { return AddMethod(Command::GET); }
    RedisKey& Set(const Value& value) { return AddMethod(Command::SET, {value}); }
    RedisKey& Del() { return AddMethod(Command::DEL); }
    RedisKey& Expire(int seconds) { return AddMethod(Command::EXPIRE, {seconds}); }
    RedisKey& IncrBy(int amount) { return AddMethod(Command::INCRBY, {amount}); }
    RedisKey& HSet(const Value& field, const Value& value) { return AddMethod(Command::HSET, {field, value}); }
    RedisKey& HGet(const Value& field) { return AddMethod(Command::HGET, {field}); }
    RedisKey& HDel(const Args& fields) { return AddMethod(Command::HDEL, fields); }
    RedisKey& HGetAll() { return AddMethod(Command::HGETALL); }
    RedisKey& LPush(const Args& elements) { return AddMethod(Command::LPUSH, elements); }
    RedisKey& RPush(const Args& elements) { return AddMethod(Command::RPUSH, elements); }
    RedisKey& RPop() { return AddMethod(Command::RPOP); }
    RedisKey& LRange(int start, int stop) { return AddMethod(Command::LRANGE, {start, stop}); }
    RedisKey& LRem(const Value& element, int count) { return AddMethod(Command::LREM, {count, element}); }
    RedisKey& SAdd(const Args& members) { return AddMethod(Command::SADD, members); }
    RedisKey& SRem(const Value& member) { return AddMethod(Command::SREM, {member}); }
    RedisKey& SIsMember(const Value& member) { return AddMethod(Command::SISMEMBER, {member}); }
    RedisKey& ZAdd(int score, const Value& member) { return AddMethod(Command::ZADD, {score, member}); }
    RedisKey& ZRem(const Value& member) { return AddMethod(Command::ZREM, {member}); }
    RedisKey& ZScore(const Value& member) { return AddMethod(Command::ZSCORE, {member}); }
    RedisKey& ZCard() { return AddMethod(Command::ZCARD); }
    RedisKey& ZCount(int min, int max) { return AddMethod(Command::ZCOUNT, {min, max}); }
    RedisKey& ZIncrBy(int increment, const Value& member) { return AddMethod(Command::ZINCRBY, {increment, member}); }
    RedisKey& ZRange(int start, int stop, bool withScores) { return Range(Command::ZRANGE, start, stop, withScores); }
    RedisKey& ZRevRange(int start, int stop, bool withScores) { return Range(Command::ZREVRANGE, start, stop, withScores); }
    RedisKey& ZRank(const Value& member) { return AddMethod(Command::ZRANK, {member}); }
    RedisKey& ZRevRank(const Value& member) { return AddMethod(Command::ZREVRANK, {member}); }
    RedisKey& AddMethod(Command name) { return AddMethod(name, {}); }
    RedisKey& AddMethod(Command name, const Args& args);

    std::string GetRoute() const { return path + "/" + key; }
    // MD5 of the route followed by the JSON text of the pending commands.
    std::string Hash() const;
    // Sends the pending commands without waiting; no route given: the key's route without a number.
    void Exec(const std::optional<std::string>& route = std::nullopt);
    // Sends the pending commands; `read` gets one result per command, `fail` (optional) hears a
    // refusal, the deadline or a close.
    void Then(Read read, Failure fail = {});
    // `read` gets the first result as T (Value: as it came); a result of another kind is a cast error.
    template <class T>
    void Then(std::function<void(const T&)> read, Failure fail = {}) {
        Then(
            [read = std::move(read)](const Args& results) {
                const Value first = results.empty() ? Value() : results[0];
                if constexpr (std::is_same_v<T, Value>) {
                    read(first);
                } else {
                    const T* v = first.If<T>();
                    if (!v) throw InvalidCast("RedisKey.Then: the first result is a " + std::string(Value::KindName(first.kind())));
                    read(*v);
                }
            },
            std::move(fail));
    }

    const Value::List& Pending() const { return data; }

    Value::List data;  // each a dictionary of one command name and its argument list
    Client* core = nullptr;
    std::string key;
    std::string path;
    static int hit;
    std::shared_ptr<Cache> cache;

private:
    RedisKey& Range(Command c, int start, int stop, bool withScores);
};

}  // namespace Zeph
