#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Zeph/Value.h"
#include "Zeph/ZephAction.h"

// One-call wrappers over the server's key commands and its name index: each builds one command
// for one key, sends it and hands `ready` (on the main thread) a simplified result. `fail`
// (optional) hears a refusal, the deadline or a close.
class RedisUtils {
public:
    using Failure = std::function<void(const std::string& why)>;

    static void ZAdd(const std::string& key, const std::string& id, int points, std::function<void(const Zeph::Value&)> ready = {},
                     Failure fail = {});
    // The member's score, 0 when it has none.
    static void ZScore(const std::string& key, const std::string& id, std::function<void(int)> ready = {}, Failure fail = {});
    static void UpdateRanking(const std::string& key, const std::string& id, int pts,
                              std::function<void(const Zeph::Value&)> ready = {}, Failure fail = {});
    static void ZRevRank(const std::string& key, const std::string& id, std::function<void(const Zeph::Value&)> ready = {},
                         Failure fail = {});
    static void ZRem(const std::string& key, const std::string& id, std::function<void(const Zeph::Value&)> ready = {},
                     Failure fail = {});
    static void SRem(const std::string& key, const std::string& id, std::function<void(const Zeph::Value&)> ready = {},
                     Failure fail = {});
    static void SAdd(const std::string& key, const std::string& id, std::function<void(const Zeph::Value&)> ready = {},
                     Failure fail = {});
    // `values` goes as one element (a dictionary becomes one JSON element).
    static void RPush(const std::string& key, const Zeph::Value& values, std::function<void(const Zeph::Value&)> ready = {},
                      Failure fail = {});
    static void SIsMember(const std::string& key, const std::string& id, std::function<void(bool)> ready = {}, Failure fail = {});
    static void ZRevRange(const std::string& key, int max, bool withScores, std::function<void(const Zeph::Args&)> ready,
                          Failure fail = {});
    // Takes the player's online id out of the name index "names".
    static void RemoveIndexName();
    // The ids sorted and joined with "_".
    static std::string UniqueKey(std::vector<std::string> hids);
};
