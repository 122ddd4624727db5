#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"
#include "Zeph/DateTime.h"
#include "Zeph/WebRequest.h"

// The current time for release countdowns: the device's UTC clock until the makers' time endpoint
// has answered once, then the server's. One persistent object named "UTC" serves the whole run.
class UTC : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    // The time endpoint (HTTPS, path "/utc"): built in, overridden by PALEHARBOR_TIME_URL.
    static std::string API_URL;

    static UTC* Instance();
    // The base time plus the real seconds since it was taken (the time scale does not slow it).
    Zeph::DateTime Now() const;
    void Init() {}

    void Awake() override;
    void Start() override;
    // Asks the endpoint once; only status 200 with a tick count of the years 2000 to 2200 is used.
    Engine::Routine GetRealDateTimeFromAPI();

    bool usingServerTime() const { return serverTime_; }
    // The fetch in flight (or done), for those that must wait for it.
    const std::shared_ptr<Zeph::WebRequest>& request() const { return request_; }
    // The tick count of an answer body (blanks around it and a sign allowed), when plausible.
    static std::optional<int64_t> ParseAnswer(const std::string& body);

private:
    static Engine::Ref<UTC> instance_;
    Zeph::DateTime base_;
    double baseMoment_ = 0.0;
    bool serverTime_ = false;
    std::shared_ptr<Zeph::WebRequest> request_;
};
