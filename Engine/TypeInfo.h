#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/FieldReader.h"
#include "Engine/OperationArg.h"
#include "Engine/Routine.h"

namespace Engine {

class Component;
void StartRoutineOn(Component& owner, Routine routine);

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const OperationArg&)> invoke;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, FieldContext&)> read;
    // Sets the field of the first component to the second's, both of the type; none when the
    // field's type cannot be assigned.
    std::function<void(Component&, const Component&)> assign;
    // As `assign`, with every reference of the value turned by the map: for a field that refers
    // to objects of its file, set in a copy of the file's objects. None for other fields.
    std::function<void(Component&, const Component&, const ObjectMap&)> assignMapped;
};

// What the engine knows of one component type: its name, factory, scene-file fields and named operations.
struct TypeRecord {
    std::string name;
    std::vector<const std::type_info*> bases;  // described base types, nearest first
    std::function<std::unique_ptr<Component>()> factory;
    std::function<std::unique_ptr<Component>(const Component&)> clone;  // set for copyable types
    std::map<std::string, OperationInfo> operations;
    std::map<std::string, FieldInfo> fields;

    const OperationInfo* FindOperation(const std::string& op) const;
    bool IsA(const std::string& typeName) const;
};

// Handed to a component type's static Describe. A derived type calls its base's Describe first to inherit.
class TypeInfo {
public:
    explicit TypeInfo(TypeRecord& record) : record_(record) {}

    template <class U, class R>
    void Operation(const std::string& name, R (U::*method)()) {
        Add(name, ArgKind::None, [method](Component& c, const OperationArg&) {
            Run<R>(c, [&] { return (Self<U>(c).*method)(); });
        });
    }
    template <class U, class R>
    void Operation(const std::string& name, R (U::*method)(int)) {
        Add(name, ArgKind::Int, [method](Component& c, const OperationArg& a) {
            Run<R>(c, [&] { return (Self<U>(c).*method)(std::get<int>(a)); });
        });
    }
    template <class U, class R>
    void Operation(const std::string& name, R (U::*method)(float)) {
        Add(name, ArgKind::Float, [method](Component& c, const OperationArg& a) {
            Run<R>(c, [&] { return (Self<U>(c).*method)(std::get<float>(a)); });
        });
    }
    template <class U, class R>
    void Operation(const std::string& name, R (U::*method)(bool)) {
        Add(name, ArgKind::Bool, [method](Component& c, const OperationArg& a) {
            Run<R>(c, [&] { return (Self<U>(c).*method)(std::get<bool>(a)); });
        });
    }
    template <class U, class R>
    void Operation(const std::string& name, R (U::*method)(std::string)) {
        Add(name, ArgKind::Text, [method](Component& c, const OperationArg& a) {
            Run<R>(c, [&] { return (Self<U>(c).*method)(std::get<std::string>(a)); });
        });
    }
    template <class U, class R>
    void Operation(const std::string& name, R (U::*method)(const std::string&)) {
        Add(name, ArgKind::Text, [method](Component& c, const OperationArg& a) {
            Run<R>(c, [&] { return (Self<U>(c).*method)(std::get<std::string>(a)); });
        });
    }
    // A static operation of the type (or of a class it is made of), with a text.
    template <class R>
    void Operation(const std::string& name, R (*function)(const std::string&)) {
        Add(name, ArgKind::Text, [function](Component& c, const OperationArg& a) {
            Run<R>(c, [&] { return function(std::get<std::string>(a)); });
        });
    }

    // A field that scene and template files may set.
    template <class U, class F>
    void Field(const std::string& name, F U::*member) {
        FieldInfo info{name, [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                           FieldReader<F>::Read(Self<U>(c).*member, j, ctx);
                       }, nullptr, nullptr};
        if constexpr (std::is_copy_assignable_v<F>)
            info.assign = [member](Component& to, const Component& from) {
                Self<U>(to).*member = static_cast<const U&>(from).*member;
            };
        if constexpr (std::is_copy_assignable_v<F> && FieldRemap<F>::kRefers)
            info.assignMapped = [member](Component& to, const Component& from, const ObjectMap& map) {
                F& value = Self<U>(to).*member;
                value = static_cast<const U&>(from).*member;
                FieldRemap<F>::Apply(value, map);
            };
        record_.fields[name] = std::move(info);
    }

    // Takes over a base type's fields and operations; lookups by the base's name find this type too.
    template <class B>
    void Inherit() {
        B::Describe(*this);
        record_.bases.push_back(&typeid(B));
    }

private:
    template <class U>
    static U& Self(Component& c) {
        return static_cast<U&>(c);
    }
    // Operations may return anything; a returned routine is started on the component.
    template <class R, class Fn>
    static void Run(Component& c, Fn&& fn) {
        if constexpr (std::is_void_v<R>)
            fn();
        else if constexpr (std::is_same_v<std::decay_t<R>, Routine>)
            StartRoutineOn(c, fn());
        else
            (void)fn();
    }

    template <class F>
    void Add(const std::string& name, ArgKind kind, F&& fn) {
        record_.operations[name] = OperationInfo{name, kind, std::forward<F>(fn)};
    }

    TypeRecord& record_;
};

}  // namespace Engine
