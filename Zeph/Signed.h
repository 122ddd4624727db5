#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Zeph/DateTime.h"
#include "Zeph/ZephAction.h"

namespace Zeph {

class Client;

// What the client does once it has an online id: authenticate under a provider, ask about ids,
// providers and presence, and the keep-alive "sign/alive". Made by every sign-on reply.
class Signed {
public:
    // One presence entry of an id.
    struct Connect {
        enum class Status { Offline = 0, Online = 1 };
        Status status = Status::Offline;
        DateTime UTC;
        explicit Connect(Status s);
        // "online" exactly is Online; the ticks as decimal text (an unreadable text gives 0).
        Connect(const std::string& status, const std::string& utc);
    };
    using Failure = std::function<void(const std::string& why)>;

    explicit Signed(Client& zeph);
    ~Signed();

    void Auth(const std::string& provider, const std::string& user, std::function<void()> ready, Failure fail = {}) {
        Auth(provider, user, "", std::move(ready), std::move(fail));
    }
    // With a proof for the provider (the code the server mailed for "email"); `fail` hears why not.
    void Auth(const std::string& provider, const std::string& user, const std::string& code, std::function<void()> ready,
              Failure fail = {});
    // Each answer is an id, or none where the reply held no text.
    void Hids(const std::string& provider, const std::vector<std::string>& users,
              std::function<void(const std::vector<std::optional<std::string>>&)> ready, Failure fail = {});
    void Providers(const std::string& hid, std::function<void(const std::map<std::string, std::string>&)> ready,
                   Failure fail = {});
    void Status(const std::vector<std::string>& hids,
                std::function<void(const std::map<std::string, std::vector<Connect>>&)> ready, Failure fail = {});
    void Authbot(const std::string& provider, std::function<void(const std::string&)> ready, Failure fail = {});

    void AliveStart();
    void AliveSend(int index);
    void SetInterval(std::function<void(int)> cbk, float seconds);
    void AliveStoInStop();
    void AliveStoOutStop();
    void UpdateStatus();

    Client& zeph;
    int timerIndexOut = -1;
    int timerIndexIn = -1;
    int frequency = 5;

private:
    void OnAliveReply(const Args& args);
};

}  // namespace Zeph
