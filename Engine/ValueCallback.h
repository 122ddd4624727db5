#pragma once

#include <functional>

#include "Engine/Callback.h"
#include "Engine/Event.h"
#include "Engine/OperationArg.h"

namespace Engine {

// A callback that hands a value to what it calls: a slider's float, a toggle's bool, a
// drop-down's int. Scene bindings are read like a Callback's; code listens with a typed function.
template <class T>
class ValueCallback {
public:
    ValueCallback() : persistent_(ArgKindFor<T>()) {}

    void Invoke(T value) const {
        persistent_.Invoke(OperationArg(value));
        listeners_.Raise(value);
    }
    int AddListener(std::function<void(T)> listener) { return listeners_.Subscribe(std::move(listener)); }
    void RemoveListener(int id) { listeners_.Unsubscribe(id); }
    void RemoveAllListeners() { listeners_.Clear(); }
    bool Empty() const { return persistent_.Empty() && listeners_.Empty(); }

    // The bindings made in scene files (or added by code by operation name).
    Callback& persistent() { return persistent_; }
    const Callback& persistent() const { return persistent_; }

private:
    Callback persistent_;
    Event<T> listeners_;
};

template <class T>
struct FieldReader<ValueCallback<T>> {
    static void Read(ValueCallback<T>& out, const nlohmann::json& j, FieldContext& ctx) {
        FieldReader<Callback>::Read(out.persistent(), j, ctx);
    }
};

}  // namespace Engine
