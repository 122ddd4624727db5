/*
 * Keeps a base time and the real-time moment it was taken, and works out the current time from the
 * two. Awake fills them from the device clock, so Now works before any answer arrives; Start then
 * launches one request, and a usable answer replaces both values. On failure the device values
 * simply stay.
 */
#include "Scripts/Singletons/UTC.h"

#include <charconv>
#include <cstdlib>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"

#ifndef PALEHARBOR_TIME_URL_DEFAULT
#error "the build configuration sets PALEHARBOR_TIME_URL_DEFAULT (CMake cache variable PALEHARBOR_TIME_URL)"
#endif

ENGINE_REGISTER_COMPONENT(UTC);

namespace {

std::string InitialUrl() {
    // Runs while statics are initialised, so the variable must be set before the program starts.
    // One that is set but empty counts as absent.
    const char* env = std::getenv("PALEHARBOR_TIME_URL");
    return env && *env ? env : PALEHARBOR_TIME_URL_DEFAULT;
}

}  // namespace

std::string UTC::API_URL = InitialUrl();
Engine::Ref<UTC> UTC::instance_;

void UTC::Describe(Engine::TypeInfo&) {}

UTC* UTC::Instance() {
    if (!instance_) {
        Engine::GameObject::Create("UTC")->AddComponent<UTC>();
    }
    return instance_.Get();
}

void UTC::Awake() {
    base_ = Zeph::DateTime::UtcNow();
    baseMoment_ = Engine::Time::realtimeSinceStartup();
    if (!instance_) {
        instance_ = this;
        Engine::DontDestroyOnLoad(gameObject());
    } else if (instance_.Get() != this) {
        Engine::Destroy(gameObject());
    }
}

void UTC::Start() {
    // A duplicate on its way to removal must not send a second request.
    if (instance_.Get() == this) StartRoutine(GetRealDateTimeFromAPI());
}

// A base of 12:00:00 taken at second 10 reads 12:00:15 at second 25.
Zeph::DateTime UTC::Now() const { return base_.AddSeconds(Engine::Time::realtimeSinceStartup() - baseMoment_); }

std::optional<int64_t> UTC::ParseAnswer(const std::string& body) {
    const size_t b = body.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::nullopt;
    const std::string text = body.substr(b, body.find_last_not_of(" \t\r\n") - b + 1);
    // from_chars accepts a minus but no plus, so a leading plus is skipped by hand. The whole text
    // must be consumed: "12x" stops at the x and is rejected.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    int64_t ticks = 0;
    auto [end, ec] = std::from_chars(first, text.data() + text.size(), ticks);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // A clock far off the present is a wrong answer, not the time.
    static const int64_t earliest = Zeph::DateTime::FromDate(2000, 1, 1).Ticks();
    static const int64_t latest = Zeph::DateTime::FromDate(2201, 1, 1).Ticks();
    if (ticks < earliest || ticks >= latest) return std::nullopt;
    return ticks;
}

Engine::Routine UTC::GetRealDateTimeFromAPI() {
    request_ = Zeph::WebRequest::Get(API_URL);
    // The local copy keeps this request alive across the wait, even if request_ is replaced
    // meanwhile.
    const std::shared_ptr<Zeph::WebRequest> request = request_;
    // A named awaitable: GCC 12 destroys a temporary one holding captures twice.
    Engine::WaitUntil answered([request] { return request->isDone(); });
    co_await answered;
    const auto ticks = request->connected() && request->status() == 200 ? ParseAnswer(request->body()) : std::nullopt;
    if (!ticks) {
        Engine::Debug::Log("UTC: no usable answer from the time endpoint (" +
                           (request->connected() ? "status " + std::to_string(request->status()) : request->error()) +
                           "); the device clock stays in use");
        co_return;
    }
    // Base and moment must change together, since Now adds the time elapsed between them.
    base_ = Zeph::DateTime(*ticks);
    baseMoment_ = Engine::Time::realtimeSinceStartup();
    serverTime_ = true;
}
