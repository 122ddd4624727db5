/*
 * Runs a component's operation given only its name. Calls on an object and triggers first pick one
 * live component, then end in the Call that takes a component: it looks the operation up in the
 * component's type, converts the argument and invokes it. Failures are logged and returned as
 * false.
 */
#include "Engine/Operations.h"

#include <cmath>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

namespace {

const char* KindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::Text: return "a text";
        case ArgKind::Bool: return "a bool";
    }
    return "?";
}

// Numbers convert between int and float; anything else must match (a bool is not a number).
bool Convert(ArgKind wanted, const OperationArg& in, OperationArg& out) {
    switch (wanted) {
        // An argument given to an operation that takes none is refused, not dropped.
        case ArgKind::None: out = std::monostate{}; return std::holds_alternative<std::monostate>(in);
        case ArgKind::Int:
            if (auto* i = std::get_if<int>(&in)) { out = *i; return true; }
            if (auto* f = std::get_if<float>(&in)) {
                // NaN, infinities and magnitudes above 2147483520, the largest float below 2^31,
                // are refused, since casting a float outside int's range is undefined. The cast
                // drops the fraction: 2.9 gives 2, -2.9 gives -2.
                if (!std::isfinite(*f) || std::fabs(*f) > 2147483520.0f) return false;
                out = static_cast<int>(*f);
                return true;
            }
            return false;
        case ArgKind::Float:
            if (auto* f = std::get_if<float>(&in)) { out = *f; return true; }
            if (auto* i = std::get_if<int>(&in)) { out = static_cast<float>(*i); return true; }
            return false;
        case ArgKind::Text:
            if (auto* s = std::get_if<std::string>(&in)) { out = *s; return true; }
            return false;
        case ArgKind::Bool:
            if (auto* b = std::get_if<bool>(&in)) { out = *b; return true; }
            return false;
    }
    return false;
}

}  // namespace

bool Operations::Has(const Component& target, const std::string& operation) {
    return target.Type().FindOperation(operation) != nullptr;
}

bool Operations::Call(Component& target, const std::string& operation, const OperationArg& arg) {
    const OperationInfo* op = target.Type().FindOperation(operation);
    if (!op) {
        Debug::LogError("unknown operation " + target.TypeName() + "." + operation + " on \"" + target.name() + "\"");
        return false;
    }
    // The operation receives the converted value, so its kind is the one op->arg names: an int 3
    // reaches a float operation as 3.0.
    OperationArg converted;
    if (!Convert(op->arg, arg, converted)) {
        Debug::LogError("operation " + target.TypeName() + "." + operation + " takes " + KindName(op->arg));
        return false;
    }
    op->invoke(target, converted);
    return true;
}

bool Operations::Call(GameObject* object, const std::string& typeName, const std::string& operation,
                      const OperationArg& arg) {
    if (!object) {
        Debug::LogError("operation " + typeName + "." + operation + " called on no object");
        return false;
    }
    for (auto& c : object->components()) {
        if (!c->IsAlive()) continue;
        // With a type name, the first live component of that type is final: if it lacks the
        // operation, Call logs that and later components are not tried. The loop is not resumed
        // after the call, so an operation may change the component list.
        if (typeName.empty() ? Has(*c, operation) : c->Type().IsA(typeName)) return Call(*c, operation, arg);
    }
    Debug::LogError("object \"" + object->name() + "\" has no " + (typeName.empty() ? "component with " : typeName + " for ") +
                    "operation " + operation);
    return false;
}

bool Operations::CallTrigger(const std::string& trigger) { return CallTrigger(trigger, {}); }

bool Operations::CallTrigger(const std::string& trigger, const std::function<void()>& onFound) {
    const auto colon = trigger.find(':');
    // Both sides must be non-empty: ":Open" and "Door:" are refused. The first colon splits, so
    // "Door:Open" calls Open on the Door component of the object Door.
    if (colon == std::string::npos || colon == 0 || colon + 1 == trigger.size()) {
        Debug::LogError("malformed trigger \"" + trigger + "\" (expected <ObjectName>:<Method>)");
        return false;
    }
    const std::string objectName = trigger.substr(0, colon);
    GameObject* object = GameObject::FindGlobal(objectName);
    if (!object) {
        Debug::LogMiss("object", objectName);
        return false;
    }
    const std::string operation = trigger.substr(colon + 1);
    for (auto& c : object->components()) {
        if (!c->IsAlive() || !c->Type().IsA(objectName)) continue;
        // Has is asked first so that onFound does not run for an unknown operation, which Call
        // then logs.
        if (Has(*c, operation) && onFound) onFound();
        return Call(*c, operation);
    }
    return Call(object, objectName, operation);  // logs the missing component
}

}  // namespace Engine
