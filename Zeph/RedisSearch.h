#pragma once

#include <functional>
#include <string>

#include "Zeph/IZephModule.h"
#include "Zeph/Value.h"
#include "Zeph/ZephAction.h"

class ZephInit;

namespace Zeph {

class Client;

// The server's text index under one key: add, replace or remove the text of an id, and query.
// `ZephInit::Use<RedisSearch>(key)` makes a new one each time.
class RedisSearch : public IZephModule {
public:
    using Failure = std::function<void(const std::string& why)>;

    RedisSearch(ZephInit* zeph, const Value& oKey);

    std::string GetRoute(const std::string& method) const { return "reds/" + method + "/" + key; }
    void Index(const std::string& text, const std::string& id) { Write("index", {text, id}); }
    void Update(const std::string& text, const std::string& id) { Write("update", {text, id}); }
    void Remove(const std::string& id) { Write("remove", {id}); }
    // `cbk` gets the matching ids.
    void Query(const std::string& text, std::function<void(const Args&)> cbk, Failure fail = {});

    Client* core = nullptr;
    std::string key;
    static int hit;

private:
    void Write(const std::string& method, Args args);
};

}  // namespace Zeph
