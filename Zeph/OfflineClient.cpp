/*
 * Loops messages between clients in the same process: SendString calls the other clients'
 * onMessage directly, so their handlers run before it returns.
 */
#include "Zeph/OfflineClient.h"

#include <algorithm>

#include "Zeph/Log.h"
#include "Zeph/NetSettings.h"
#include "Zeph/WireMessage.h"

namespace Zeph {

std::vector<OfflineClient*> OfflineClient::instances;

OfflineClient::OfflineClient(const std::string& clientId) : Client(NoSocket{}) {
    skey = NetSettings::Current().defaultKey;
    SetId(clientId);
    status = Status::open;
    instances.push_back(this);
    onMessage = [this](const std::string& data) {
        try {
            Route(data);
        } catch (const WireError& e) {
            // Caught per receiver, so one refusal does not keep the message from the rest.
            Log::Error(LogTag::NET, "offline message refused", e.what());
        }
    };
}

OfflineClient::~OfflineClient() { std::erase(instances, this); }

void OfflineClient::SendString(const std::string& data) {
    const std::string me = id();
    // A copy: a handler may make or end offline clients.
    const std::vector<OfflineClient*> all = instances;
    // Membership is checked before `c` is dereferenced, because an earlier handler may have
    // destroyed that client.
    for (OfflineClient* c : all)
        if (std::find(instances.begin(), instances.end(), c) != instances.end() && c->id() != me && c->onMessage) c->onMessage(data);
}

}  // namespace Zeph
