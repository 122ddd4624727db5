#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/TypeInfo.h"

namespace Engine {

class Component;

// Component types by class name: scene files attach them, and operations are called through them.
class TypeRegistry {
public:
    template <class T>
    static const TypeRecord& Record() {
        static const TypeRecord record = Build<T>();
        return record;
    }

    template <class T>
    static bool Register(const char* name) {
        Names()[&typeid(T)] = name;
        Table()[name] = [] { return &Record<T>(); };
        return true;
    }

    // nullptr when no type of that name is registered.
    static const TypeRecord* Find(const std::string& name);
    static std::vector<std::string> RegisteredNames();

private:
    template <class T>
    static TypeRecord Build() {
        TypeRecord r;
        r.name = NameOf(typeid(T));
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            r.factory = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>)
            r.clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
        if constexpr (requires(TypeInfo& info) { T::Describe(info); }) {
            TypeInfo info(r);
            T::Describe(info);
        }
        return r;
    }

public:
    static std::string NameOf(const std::type_info& type);

private:
    static std::map<const std::type_info*, std::string>& Names();
    static std::map<std::string, const TypeRecord* (*)()>& Table();
};

}  // namespace Engine

// Registers a component type under its class name, so scene files and calls by name reach it.
#define ENGINE_REGISTER_COMPONENT(T) \
    [[maybe_unused]] static const bool engine_registered_##T = ::Engine::TypeRegistry::Register<T>(#T)
