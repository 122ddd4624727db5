#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Object.h"

namespace Engine {

// A checked handle to a scene object or component: reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = static_cast<const Object*>(target)->Life();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

// Binds a member function to its owner so the callback does nothing once the owner is gone.
template <class T, class R, class... Args>
auto Bind(T* owner, R (T::*method)(Args...)) {
    return [ref = Ref<T>(owner), method](Args... args) {
        if (T* self = ref.Get()) (self->*method)(std::forward<Args>(args)...);
    };
}

// Binds any callable to an owner's lifetime.
template <class T, class F>
auto BindTo(T* owner, F&& fn) {
    return [ref = Ref<T>(owner), fn = std::forward<F>(fn)](auto&&... args) {
        if (ref.Get()) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace Engine
