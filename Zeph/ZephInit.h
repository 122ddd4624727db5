#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"
#include "Zeph/Client.h"
#include "Zeph/IZephModule.h"
#include "Zeph/Signed.h"

// The entry point of the client library: a persistent scene component that owns the connected
// client `core`, signs it on with the id and token kept in the save store, moves connection events
// onto the main thread through its queue, and forwards the application's and the connection's
// events to the registered modules. Game code reaches it through `ZephInit::Instance()`.
class ZephInit : public Engine::Behaviour {
public:
    enum class AuthProvider { random = 0, guest = 1, email = 2, phone = 3, facebook = 4, apple = 5, google = 6 };

    static void Describe(Engine::TypeInfo& t);

    static std::string url;                   // the server, handed to every new client
    static bool mobilePlatform;               // whether this runs as a phone (keep-alive, pause closes)
    static std::function<bool()> internetProbe;  // the device's reachability; reachable when unset
    static int instcount;
    static std::function<void()> onInternetNotReachable;
    static std::function<void()> onInternetReachable;
    static bool internetReachable;

    ZephInit() = default;
    ~ZephInit() override;

    static ZephInit* Instance();
    // The initialiser when there is one, without making it.
    static ZephInit* Existing();
    // Nothing waits in the main-thread queue.
    static bool QueueEmpty();
    static bool IsMobile() { return mobilePlatform; }
    virtual bool IsOffline() const { return false; }
    static std::string GetHIDKey(int index);
    static std::string GetHID(int index);
    std::string GetHID() const { return GetHID(index); }
    void SetHID(const std::string& hid);
    bool IsCoreIdSetted() const;

    using Failure = std::function<void(const std::string& why)>;

    virtual void Sign(std::function<void()> ready);
    virtual void OnSignOnServer(std::function<void()> ready);
    // For a request that needs the sign-on: `ready` runs once signed on, and the requests it makes
    // keep the deadline that started now; when the sign-on has not come by then, `fail` hears
    // "timed out" instead and `ready` never runs.
    void AfterSignOn(std::function<void()> ready, Failure fail);
    void Auth(AuthProvider provider, const std::string& username, std::function<void()> ready,
              std::function<void(const std::string&)> fail = {}) {
        Auth(provider, username, "", std::move(ready), std::move(fail));
    }
    // With the provider's proof: for e-mail, the code the server mailed to the address.
    void Auth(AuthProvider provider, const std::string& username, const std::string& code, std::function<void()> ready,
              std::function<void(const std::string&)> fail = {});
    // Back to a fresh device identity: the stored id and token are forgotten and a new sign-on made.
    void SignOnAsNewDevice();
    void Providers(std::function<void(const std::map<std::string, std::string>&)> ready, Failure fail = {});
    void Hids(const std::string& provider, const std::vector<std::string>& users,
              std::function<void(const std::vector<std::optional<std::string>>&)> ready, Failure fail = {});
    void Status(const std::vector<std::string>& hids,
                std::function<void(const std::map<std::string, std::vector<Zeph::Signed::Connect>>&)> ready,
                Failure fail = {});
    void Reset(const std::string& hid);
    void ForceReset(const std::string& hid) { Reset(hid); }
    void Reset();
    void Close();

    // `Use<T>()` gives one shared module of type T (registered by its simple name); with arguments,
    // a new T made with (this, arguments...) and not registered.
    template <class T, class... A>
    std::shared_ptr<T> Use(A&&... tail) {
        const std::string name = SimpleName(typeid(T));
        if constexpr (sizeof...(A) == 0) {
            for (auto& [n, m] : module)
                if (n == name) return std::dynamic_pointer_cast<T>(m);
            auto made = std::make_shared<T>(this);
            module.emplace_back(name, std::static_pointer_cast<Zeph::IZephModule>(made));
            return made;
        } else {
            return std::make_shared<T>(this, std::forward<A>(tail)...);
        }
    }

    // Any thread: the action runs on the main thread one frame after the drain that takes it.
    virtual void Enqueue(std::shared_ptr<Engine::Routine> routine);
    void Enqueue(std::function<void()> action);
    static Engine::Routine ActionWrapper(std::function<void()> a);

    void OnPreAuth();
    void OnPosAuth(const std::string& preHid, const std::string& posHid);
    void OnConnectionOpen();
    void OnConnectionClose();
    void OnConnectionFail();
    void CloseConnectionOnPause(bool pause);
    static void CheckInternetLoop(float seconds);

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    bool singleton = true;
    int index = 0;
    std::vector<std::pair<std::string, std::shared_ptr<Zeph::IZephModule>>> module;
    int hitPause = 0;
    std::unique_ptr<Zeph::Client> core;
    // Callbacks waiting for the sign-on reply, in the order they came; a timed wait has its timer.
    struct SignOnWait {
        std::function<void()> ready;
        int timer = 0;
    };
    std::vector<SignOnWait> signOnServer;
    bool signed_ = false;
    bool signing = false;

    // The type's name without its namespaces: the identity of modules and driver plug-ins.
    static std::string SimpleName(const std::type_info& type);

private:
    void Initialize(bool isSingle);
    void SendSignOn();
    void SetToken(const std::string& token);
    static std::string GetToken(int index);
    void SignOnWaitTimedOut(int timer, const Failure& fail);
    void FanOut(const char* hook, const std::function<void(Zeph::IZephModule&)>& call);
};
