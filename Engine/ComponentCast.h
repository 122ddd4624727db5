#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

// `dynamic_cast<T*>(c)`, answered once per concrete class: lookups by type ask the same question
// of the same few classes many thousands of times a frame, and a cast that misses walks the whole
// class tree. Where a class's T lies within it is the same for every object of that class.
// The answers are kept per T in a table shared by every thread, each in one word (the class and
// the offset together), so a reader never sees half of a slot being written.
template <class T, class From>
T* ComponentCast(From* c) {
    static_assert(std::is_polymorphic_v<std::remove_cv_t<From>>);
    if (!c) return nullptr;
    constexpr unsigned kBits = 7;
    constexpr std::uint64_t kNotOne = 0xFFFF;  // the low 16 bits of a class that is no T
    static std::atomic<std::uint64_t> slots[1u << kBits];
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    const std::type_info* type = &typeid(*c);
    const auto key = reinterpret_cast<std::uintptr_t>(type);
    std::atomic<std::uint64_t>& slot = slots[(key * 0x9E3779B97F4A7C15ull) >> (64 - kBits)];
    const std::uint64_t kept = slot.load(std::memory_order_relaxed);
    if ((kept >> 16) == key && key >> 47 == 0) {
        const std::uint64_t low = kept & 0xFFFF;
        if (low == kNotOne) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(c) + (static_cast<std::ptrdiff_t>(low) - 0x8000));
    }
    T* t = dynamic_cast<T*>(c);
    const std::ptrdiff_t offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : 0;
    if (key >> 47 == 0 && offset > -0x8000 && offset < 0x7FFF)
        slot.store((static_cast<std::uint64_t>(key) << 16) | (t ? static_cast<std::uint64_t>(offset + 0x8000) : kNotOne),
                   std::memory_order_relaxed);
    return t;
}

}  // namespace Engine
