/*
 * Finds component type records by name and gives types their names. Two static maps hold the
 * state: Table leads from a name to a function that yields the record, Names from a type to its
 * registered name. IsA relies on NameOf to compare base types by name.
 */
#include "Engine/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

const OperationInfo* TypeRecord::FindOperation(const std::string& op) const {
    auto it = operations.find(op);
    return it == operations.end() ? nullptr : &it->second;
}

bool TypeRecord::IsA(const std::string& typeName) const {
    if (name == typeName) return true;
    for (auto* b : bases)
        if (TypeRegistry::NameOf(*b) == typeName) return true;
    return false;
}

// Created on the first call, so the map exists even for code that runs before main.
std::map<const std::type_info*, std::string>& TypeRegistry::Names() {
    static std::map<const std::type_info*, std::string> names;
    return names;
}

std::map<std::string, const TypeRecord* (*)()>& TypeRegistry::Table() {
    static std::map<std::string, const TypeRecord* (*)()> table;
    return table;
}

std::string TypeRegistry::NameOf(const std::type_info& type) {
    if (auto it = Names().find(&type); it != Names().end()) return it->second;
    // Types never registered (test doubles) are named after their class, without namespaces.
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Keeps what follows the last "::", so Engine::Text becomes Text.
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

const TypeRecord* TypeRegistry::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}

std::vector<std::string> TypeRegistry::RegisteredNames() {
    std::vector<std::string> names;
    for (auto& [name, _] : Table()) names.push_back(name);
    return names;
}

}  // namespace Engine
