#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

// `dynamic_cast<T*>(c)`, answered once per concrete class: lookups by type ask the same question
// of the same few classes many thousands of times a frame, and a cast that misses walks the whole
// class tree. Where a class's T lies within it is the same for every object of that class.
template <class T, class From>
T* ComponentCast(From* c) {
    static_assert(std::is_polymorphic_v<std::remove_cv_t<From>>);
    if (!c) return nullptr;
    constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNotOne;
    };
    thread_local Slot slots[32];
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    const std::type_info* type = &typeid(*c);
    Slot& s = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 31];
    if (s.type != type) {
        T* t = dynamic_cast<T*>(c);
        s.type = type;
        s.offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotOne;
        return t;
    }
    if (s.offset == kNotOne) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(c) + s.offset);
}

}  // namespace Engine
