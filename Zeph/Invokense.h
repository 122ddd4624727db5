#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Debug.h"

namespace Zeph {

// Collects the callbacks that wait for one piece of work, known by a text key, so that the work is
// started once and each waiting callback gets its single result. `Invokense<T>` hands a T;
// `Invokense<>` hands nothing. `Shared()` is the one map of its type; a client keeps a set of its
// own, so two clients never answer each other's callbacks. Main thread only.
template <class T = void>
class Invokense {
public:
    using Callback = std::function<void(const T&)>;

    static Invokense& Shared() {
        static Invokense shared;
        return shared;
    }

    // True when `key` had no entry: the caller starts the work. False: `cbk` joins the waiting ones.
    bool Push(const std::string& key, Callback cbk) {
        auto [it, isNew] = cbks_.try_emplace(key);
        it->second.push_back(std::move(cbk));
        return isNew;
    }
    // Runs the key's callbacks in push order with `r`. The entry is taken out first, so a push made
    // by one of them starts new work, and a callback that throws (logged) does not stop the others.
    void Pop(const std::string& key, const T& r) {
        auto it = cbks_.find(key);
        if (it == cbks_.end()) return;
        std::vector<Callback> waiting = std::move(it->second);
        cbks_.erase(it);
        for (auto& cbk : waiting) {
            try {
                cbk(r);
            } catch (const std::exception& e) {
                Engine::Debug::LogError(std::string("Invokense callback failed: ") + e.what());
            }
        }
    }
    bool Has(const std::string& key) const { return cbks_.count(key) > 0; }
    // Drops every entry without running it; the number of keys that had entries.
    int Clear() {
        const int n = static_cast<int>(cbks_.size());
        cbks_.clear();
        return n;
    }

private:
    std::map<std::string, std::vector<Callback>> cbks_;
};

template <>
class Invokense<void> {
public:
    using Callback = std::function<void()>;

    static Invokense& Shared() {
        static Invokense shared;
        return shared;
    }
    bool Push(const std::string& key, Callback cbk) {
        return inner_.Push(key, [cbk = std::move(cbk)](const bool&) { cbk(); });
    }
    void Pop(const std::string& key) { inner_.Pop(key, true); }
    bool Has(const std::string& key) const { return inner_.Has(key); }
    int Clear() { return inner_.Clear(); }

private:
    Invokense<bool> inner_;
};

}  // namespace Zeph
