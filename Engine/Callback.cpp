/*
 * Reads bindings from files and runs them. Reading has two steps: ReadOne parses the text at once,
 * then defers finding the object and its component through the field context. What it finds is
 * stored as a component reference, an operation name and an argument, so Invoke calls by name
 * without searching for the object again. Bindings run before the listeners added by code.
 */
#include "Engine/Callback.h"

#include "Engine/GameObject.h"
#include "Engine/Operations.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

void Callback::Invoke(const OperationArg& value) const {
    // Works on a copy, because a called operation may change this callback's bindings while the
    // loop runs.
    auto snapshot = bindings_;
    for (auto& b : snapshot)
        if (Component* c = b.target.Get()) Operations::Call(*c, b.operation, b.passesValue ? value : b.arg);
    listeners_.Raise();
}

// A binding whose component is already gone is left as it is and not passed to the map.
void Callback::Retarget(const ObjectMap& map) {
    for (Binding& b : bindings_)
        if (Component* target = b.target.Get()) b.target = Ref<Component>(static_cast<Component*>(map(target)));
}

namespace {

void ReadOne(Callback& out, const nlohmann::json& j, FieldContext& ctx) {
    std::string call;
    OperationArg arg;
    if (j.is_string()) {
        call = j.get<std::string>();
    } else if (j.is_object()) {
        for (auto& [key, value] : j.items())
            if (key != "call" && key != "arg") ctx.Fail("unknown key \"" + key + "\" in a binding");
        if (!j.contains("call") || !j["call"].is_string()) ctx.Fail("a binding needs \"call\"");
        call = j["call"].get<std::string>();
        if (j.contains("arg")) {
            const auto& a = j["arg"];
            // Integers are tested before numbers in general, since is_number accepts both: 3
            // becomes an int, 3.0 a float.
            if (a.is_boolean())
                arg = a.get<bool>();
            else if (a.is_number_integer())
                arg = a.get<int>();
            else if (a.is_number())
                arg = a.get<float>();
            else if (a.is_string())
                arg = a.get<std::string>();
            else
                ctx.Fail("a binding's \"arg\" is a number, a text or a bool");
        }
    } else {
        ctx.Fail("expected a binding \"Object/Path:Operation\"");
    }
    // The last colon splits, so an object path may hold colons itself: "A:B:Press" is the
    // operation Press on "A:B". Neither side may be empty.
    const auto colon = call.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == call.size())
        ctx.Fail("binding \"" + call + "\" is not \"Object/Path:Operation\"");
    const std::string path = call.substr(0, colon);
    std::string typeName, op = call.substr(colon + 1);
    // "Button.Press" asks for the operation Press on a component that is a Button; without a dot
    // every component type is considered.
    if (auto dot = op.find('.'); dot != std::string::npos) {
        typeName = op.substr(0, dot);
        op = op.substr(dot + 1);
    }
    // Both out and ctx are held by reference, so they must still exist, at the same address, when
    // the deferred step runs.
    ctx.Defer([&out, &ctx, path, typeName, op, arg, call] {
        GameObject* object = ctx.Resolve(path);
        for (auto& c : object->components()) {
            const bool typeMatches = typeName.empty() || c->Type().IsA(typeName);
            if (typeMatches && c->Type().FindOperation(op)) {
                const ArgKind wanted = c->Type().FindOperation(op)->arg;
                const ArgKind given = ArgKindOf(arg);
                // Without an argument of its own, an operation that takes one gets the callback's value.
                const bool passesValue = given == ArgKind::None && wanted != ArgKind::None;
                const bool argOk = passesValue ? ArgKindsFit(wanted, out.valueKind())
                                               : (wanted == ArgKind::None) == (given == ArgKind::None) &&
                                                     (given == ArgKind::None || ArgKindsFit(wanted, given));
                // The first component with the operation decides: if the argument does not fit,
                // later components are not tried. An argument of 3 for an operation that takes
                // none fails here.
                if (!argOk) ctx.Fail("binding \"" + call + "\": the argument does not fit the operation");
                out.AddBinding({Ref<Component>(c.get()), op, arg, passesValue});
                return;
            }
        }
        ctx.Fail("binding \"" + call + "\": no component of \"" + path + "\" has the operation " +
                 (typeName.empty() ? op : typeName + "." + op));
    });
}

}  // namespace

void FieldReader<Callback>::Read(Callback& out, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_array()) {
        ReadOne(out, j, ctx);
        return;
    }
    // Each list element is read under its own place, such as base/0 and base/1, so an error can
    // point to the binding. The caller's place is put back at the end.
    const std::string base = ctx.place;
    for (size_t i = 0; i < j.size(); ++i) {
        ctx.place = base + "/" + std::to_string(i);
        ReadOne(out, j[i], ctx);
    }
    ctx.place = base;
}

}  // namespace Engine
