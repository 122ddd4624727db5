#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Zeph/Client.h"

namespace Zeph {

// A client without a server: what one offline client sends is handed at once, unchanged, to every
// other offline client of another id, which routes it as a message from the server would be.
// All of them keep the library's default key, so they read each other.
class OfflineClient : public Client {
public:
    explicit OfflineClient(const std::string& id);
    ~OfflineClient() override;

    void SocketSetup(const std::string&, const std::string&) override {}
    bool IsConnected() override { return true; }
    void SendString(const std::string& data) override;
    bool IsOffline() const override { return true; }

    static std::vector<OfflineClient*> instances;
    std::function<void(const std::string&)> onMessage;
};

}  // namespace Zeph
