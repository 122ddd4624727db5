#include "Zeph/Qline.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"

namespace Zeph {

ENGINE_REGISTER_COMPONENT(Qline);

namespace {

Engine::Ref<Qline> shared;

std::chrono::steady_clock::time_point RealIn(double seconds) {
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

void Qline::Describe(Engine::TypeInfo&) {}

// The flag lives on the shared instance, so it ends with the run.
bool Qline::applicationIsQuitting() { return shared && shared->quitting_; }

Qline* Qline::Instance() {
    if (applicationIsQuitting()) return nullptr;
    if (!shared) {
        Engine::GameObject* object = Engine::GameObject::Create("QlineGlobal");
        shared = object->AddComponent<Qline>();
        Engine::DontDestroyOnLoad(object);
    }
    return shared.Get();
}

Qline* Qline::Existing() { return applicationIsQuitting() ? nullptr : shared.Get(); }

int Qline::SetTimeOutOnceRealtime(const std::string& key, std::function<void()> action, double seconds) {
    Qline* q = Instance();
    if (!q) return 0;
    q->_SetTimeOutStop(key);
    const int id = q->_SetTimeOut(std::move(action), static_cast<float>(seconds), q->NewId(), true);
    q->keySto_[key] = id;
    return id;
}

Qline* Qline::Factory(const std::string& name) { return Engine::GameObject::Create(name)->AddComponent<Qline>(); }

void Qline::OnApplicationQuit() { quitting_ = true; }

int Qline::SetTimeOut(std::function<void()> action, float seconds) {
    Qline* q = Instance();
    return q ? q->_SetTimeOut(std::move(action), seconds) : 0;
}

int Qline::SetInterval(std::function<void(int)> action, float seconds) {
    Qline* q = Instance();
    return q ? q->_SetInterval(std::move(action), seconds) : 0;
}

int Qline::SetTimeOutOnce(const std::string& key, std::function<void()> action, float seconds) {
    Qline* q = Instance();
    return q ? q->_SetTimeOutOnce(key, std::move(action), seconds) : 0;
}

int Qline::SetTimeOutOnce(std::function<void()> action, float seconds) { return SetTimeOutOnce("once", std::move(action), seconds); }

int Qline::SetTimeOutRealtime(std::function<void()> action, double seconds) {
    Qline* q = Instance();
    return q ? q->_SetTimeOut(std::move(action), static_cast<float>(seconds), q->NewId(), true) : 0;
}

int Qline::SetIntervalRealtime(std::function<void(int)> action, double seconds) {
    Qline* q = Instance();
    return q ? q->_SetInterval(std::move(action), seconds, q->NewId(), true) : 0;
}

void Qline::SetTimeOutStop(int index) {
    if (Qline* q = Existing()) q->_SetTimeOutStop(index);
}

void Qline::SetTimeOutStop(const std::string& key) {
    if (Qline* q = Existing()) q->_SetTimeOutStop(key);
}

void Qline::SetTimeOutStop(const std::vector<std::string>& keys) {
    for (auto& k : keys) SetTimeOutStop(k);
}

bool Qline::SetTimeOutExists(const std::string& key) {
    Qline* q = Existing();
    return q && q->_SetTimeOutExists(key);
}

void Qline::Clear() {
    if (Qline* q = Existing()) q->_Clear();
}

int Qline::_SetTimeOut(std::function<void()> action, float seconds) { return _SetTimeOut(std::move(action), seconds, NewId()); }

int Qline::_SetTimeOut(std::function<void()> action, float seconds, int index, bool realtime) {
    Delay d;
    d.action = std::move(action);
    d.realtime = realtime;
    d.due = Engine::Time::time() + std::max(0.0f, seconds);
    d.dueReal = RealIn(std::max(0.0f, seconds));
    d.armedFrame = Engine::Time::frameCount();
    d.generation = ++generation_;
    stoRef_[index] = std::move(d);
    return index;
}

int Qline::_SetInterval(std::function<void(int)> action, float seconds) {
    return _SetInterval(std::move(action), seconds, NewId());
}

int Qline::_SetInterval(std::function<void(int)> action, double seconds, int index, bool realtime) {
    // The tick arms the next delay under the same id first, so a tick that stops its own id ends it.
    auto tick = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakTick = tick;
    *tick = [this, action = std::move(action), seconds, index, realtime, weakTick] {
        if (auto self = weakTick.lock()) _SetTimeOut([self] { (*self)(); }, static_cast<float>(seconds), index, realtime);
        action(index);
    };
    return _SetTimeOut([tick] { (*tick)(); }, static_cast<float>(seconds), index, realtime);
}

void Qline::_SetTimeOutStop(int index) { stoRef_.erase(index); }

void Qline::_SetTimeOutStop(const std::string& key) {
    auto it = keySto_.find(key);
    if (it == keySto_.end()) return;
    _SetTimeOutStop(it->second);
    keySto_.erase(it);
}

bool Qline::_SetTimeOutExists(const std::string& key) const { return keySto_.count(key) > 0; }

int Qline::_SetTimeOutOnce(const std::string& key, std::function<void()> action, float seconds) {
    _SetTimeOutStop(key);
    const int id = _SetTimeOut(std::move(action), seconds);
    keySto_[key] = id;
    return id;
}

void Qline::_Clear() {
    StopAllRoutines();
    stoRef_.clear();
    keySto_.clear();
}

void Qline::Enqueue(std::shared_ptr<Engine::Routine> routine) {
    Engine::Ref<Qline> self(this);
    std::lock_guard<std::mutex> lock(queueMutex_);
    executionQueue_.push_back([self, routine] {
        if (self && routine && routine->Valid()) self->StartRoutine(std::move(*routine));
    });
}

void Qline::Enqueue(std::function<void()> action) { Enqueue(std::make_shared<Engine::Routine>(ActionWrapper(std::move(action)))); }

Engine::Routine Qline::ActionWrapper(std::function<void()> a) {
    co_await Engine::NextFrame();
    a();
}

void Qline::Update() {
    DrainQueue();
    RunDue();
}

void Qline::DrainQueue() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        batch.swap(executionQueue_);
    }
    for (auto& a : batch) a();
}

void Qline::RunDue() {
    const double now = Engine::Time::time();
    const auto nowReal = std::chrono::steady_clock::now();
    const int64_t frame = Engine::Time::frameCount();
    struct Due {
        int id;
        uint64_t generation;
    };
    std::vector<Due> due;
    for (auto& [id, d] : stoRef_) {
        if (d.ran || d.armedFrame >= frame) continue;
        if (d.realtime ? d.dueReal <= nowReal : d.due <= now) due.push_back({id, d.generation});
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.generation < b.generation; });
    for (const Due& x : due) {
        auto it = stoRef_.find(x.id);
        if (it == stoRef_.end() || it->second.generation != x.generation || it->second.ran) continue;  // stopped or re-armed meanwhile
        it->second.ran = true;
        std::function<void()> action = it->second.action;
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("Qline timer action failed: ") + e.what());
        }
    }
}

}  // namespace Zeph
