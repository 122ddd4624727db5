#pragma once

#include <functional>
#include <map>
#include <string>

#include "Zeph/ZephInit.h"

namespace Zeph {

// A client initialiser for the offline loopback: never the library's singleton, never connected,
// signed on from the start; its `core` is an `OfflineClient`, and its handlers run on its own queue.
class OfflineZephInit : public ZephInit {
public:
    static void Describe(Engine::TypeInfo& t);

    // The initialiser of the stored device id of client 0, or of "offline" when none is stored.
    static OfflineZephInit* Factory();
    // The initialiser of `id`, made on first use on a scene object "OfflineZeph[<id>]".
    static OfflineZephInit* Factory(const std::string& id);

    OfflineZephInit() { singleton = false; }
    ~OfflineZephInit() override;

    bool IsOffline() const override { return true; }
    void Sign(std::function<void()> ready) override;
    void OnSignOnServer(std::function<void()> ready) override;

    static int instcount;
    static std::map<std::string, OfflineZephInit*> instRef;

private:
    std::string id_;
};

}  // namespace Zeph
