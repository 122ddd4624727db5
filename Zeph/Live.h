#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Zeph/Log.h"

namespace Zeph {

template <class T = void>
class Live;

// The base of every live value: its place in the tree of live values (the owner and the member
// name it is held under). `Live<>` is this base; `Live<T>` a value of type T.
template <>
class Live<void> {
public:
    virtual ~Live() = default;
    Live& SetParent(Live* p) {
        parent = p;
        return *this;
    }
    Live& SetKey(std::string name) {
        key = std::move(name);
        return *this;
    }
    // The keys from the root down to this value (its own last, even when empty).
    std::vector<std::string> GetPath() const {
        std::vector<std::string> path;
        for (const Live* p = parent; p; p = p->parent)
            if (!p->key.empty()) path.insert(path.begin(), p->key);
        path.push_back(key);
        return path;
    }

    Live* parent = nullptr;
    std::string key;

protected:
    // Tree building: a derived value names its live members in declaration order from its
    // constructor; an empty one is made, and each is linked to this value under its name.
    template <class M>
    void Member(const char* name, std::shared_ptr<M>& member) {
        if (!member) member = std::make_shared<M>();
        member->SetParent(this).SetKey(name);
    }
};

// An observable value: every `Set` or `Refresh` calls the subscribers, in subscription order, with
// the filtered value. A subscriber is filed under a key: by default its callable's type, so the
// same handler subscribed again replaces itself.
template <class T>
class Live : public Live<void> {
public:
    using Handler = std::function<void(const T&)>;

    Live() = default;
    explicit Live(T initial) : value(std::move(initial)) {}

    T GetValue() const { return filter ? filter(value) : value; }
    Live& SetFilter(std::function<T(const T&)> f) {
        filter = std::move(f);
        return *this;
    }
    template <class F>
    void Get(F&& handler) const {
        handler(GetValue());
    }
    template <class F>
    void On(F&& handler, std::string subscription = {}) {
        if (subscription.empty()) subscription = typeid(std::decay_t<F>).name();
        auto it = std::find_if(cbk.begin(), cbk.end(), [&](auto& e) { return e.first == subscription; });
        if (it != cbk.end()) it->second = Handler(std::forward<F>(handler));
        else cbk.emplace_back(subscription, Handler(std::forward<F>(handler)));
        if (cbk.size() >= 3) Log::Warning(LogTag::LIVE, "Large invocation list", static_cast<int>(cbk.size()));
    }
    template <class F>
    void GetOn(F&& handler, std::string subscription = {}) {
        Handler h(std::forward<F>(handler));
        On(h, subscription.empty() ? std::string(typeid(std::decay_t<F>).name()) : subscription);
        Get(h);
    }
    template <class F>
    void Once(F&& handler) {
        CleanOn();
        On(std::forward<F>(handler));
    }
    template <class F>
    void GetOnce(F&& handler) {
        CleanOn();
        GetOn(std::forward<F>(handler));
    }
    Live& CleanOn() {
        cbk.clear();
        return *this;
    }
    void Set(T v) {
        value = std::move(v);
        Refresh();
    }
    void Refresh() {
        ++this->v;
        // A copy: a subscriber may subscribe or clean.
        const auto subscribers = cbk;
        for (auto& [k, h] : subscribers) h(GetValue());
    }
    // Ends the value: every subscriber hears the empty value, unfiltered, once.
    void Remove() {
        value = T{};
        const auto subscribers = cbk;
        for (auto& [k, h] : subscribers) h(value);
        cbk.clear();
        this->v = -1;
        filter = nullptr;
    }

    int64_t v = 0;
    T value{};
    std::vector<std::pair<std::string, Handler>> cbk;
    std::function<T(const T&)> filter;
};

}  // namespace Zeph
