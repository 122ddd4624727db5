#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Engine/FieldReader.h"
#include "Engine/OperationArg.h"
#include "Engine/Ref.h"

namespace Engine {

class Component;

// A scene binding such as a button's on-click: named operations of components, then listeners
// added by code. A binding whose component is gone is skipped.
//
// A callback made with a value kind (a slider's float, a toggle's bool) is invoked with a value:
// its bindings without an argument of their own pass that value to operations that take one.
class Callback {
public:
    struct Binding {
        Ref<Component> target;
        std::string operation;
        OperationArg arg;
        bool passesValue = false;  // the operation gets the invocation's value instead of `arg`
    };

    Callback() = default;
    explicit Callback(ArgKind valueKind) : valueKind_(valueKind) {}

    void Invoke() const { Invoke(OperationArg{}); }
    void Invoke(const OperationArg& value) const;
    ArgKind valueKind() const { return valueKind_; }

    void AddBinding(Binding binding) { bindings_.push_back(std::move(binding)); }
    // Each binding's component turned by `map` (a copy's bindings to its own components).
    void Retarget(const ObjectMap& map);
    const std::vector<Binding>& bindings() const { return bindings_; }
    int AddListener(std::function<void()> listener) { return listeners_.Subscribe(std::move(listener)); }
    void RemoveListener(int id) { listeners_.Unsubscribe(id); }
    void RemoveAllListeners() { listeners_.Clear(); }
    bool Empty() const { return bindings_.empty() && listeners_.Empty(); }

private:
    std::vector<Binding> bindings_;
    Event<> listeners_;
    ArgKind valueKind_ = ArgKind::None;
};

// In a file: "Path/To/Object:Operation", "Path/To/Object:Type.Operation",
// {"call": "...", "arg": 3}, or a list of these. Targets are objects of the same file.
template <>
struct FieldReader<Callback> {
    static void Read(Callback& out, const nlohmann::json& j, FieldContext& ctx);
};

template <>
struct FieldRemap<Callback> {
    static constexpr bool kRefers = true;
    static void Apply(Callback& callback, const ObjectMap& map) { callback.Retarget(map); }
};

}  // namespace Engine
