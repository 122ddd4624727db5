#pragma once

#include <map>
#include <optional>
#include <string>

#include "Zeph/DateTime.h"
#include "Zeph/Value.h"

namespace Zeph {

// An expiring value cache: an item is live for `expireSeconds` after it was stored.
class Cache {
public:
    struct Item {
        Value value;
        DateTime timestamp;
    };

    explicit Cache(int expireSeconds) : expireSeconds(expireSeconds) {}

    void Set(const std::string& key, const Value& value);
    // The live value under key; a stale item is flushed.
    std::optional<Value> Get(const std::string& key);
    void Flush(const std::string& key) { data.erase(key); }

    std::map<std::string, Item> data;
    int expireSeconds;
};

}  // namespace Zeph
