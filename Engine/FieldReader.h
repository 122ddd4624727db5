#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Color.h"
#include "Engine/FieldContext.h"
#include "Engine/Ref.h"
#include "Engine/Vector3.h"

namespace Engine {

class GameObject;
class Component;
// The live components of an object, for reference fields resolved while a file is built.
std::vector<Component*> ComponentsOf(GameObject* object);

// Reads one field value of a scene or template file into a component member.
template <class F, class Enable = void>
struct FieldReader;

template <>
struct FieldReader<bool> {
    static void Read(bool& out, const nlohmann::json& j, FieldContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        out = j.get<bool>();
    }
};

template <class N>
struct FieldReader<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>> {
    static void Read(N& out, const nlohmann::json& j, FieldContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number");
        if constexpr (std::is_integral_v<N>) {
            if (!j.is_number_integer()) ctx.Fail("expected a whole number");
        }
        out = j.get<N>();
    }
};

template <class E>
struct FieldReader<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& out, const nlohmann::json& j, FieldContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail("expected a whole number");
        out = static_cast<E>(j.get<int>());
    }
};

// An enumeration written by name ("Bold") or by number, for FieldReader specialisations of
// enumerations whose names files use: `names` lists them in the order of their values from 0.
template <class E, size_t N>
void ReadNamedEnum(E& out, const nlohmann::json& j, FieldContext& ctx, const std::array<const char*, N>& names) {
    if (j.is_number_integer()) {
        const auto n = j.get<long long>();
        if (n < 0 || n >= static_cast<long long>(N)) ctx.Fail("expected a number from 0 to " + std::to_string(N - 1));
        out = static_cast<E>(n);
        return;
    }
    std::string list;
    for (size_t i = 0; i < N; ++i) {
        if (j.is_string() && j.get<std::string>() == names[i]) {
            out = static_cast<E>(i);
            return;
        }
        list += (i ? ", " : "") + std::string(names[i]);
    }
    ctx.Fail("expected one of " + list);
}

template <>
struct FieldReader<std::string> {
    static void Read(std::string& out, const nlohmann::json& j, FieldContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a text");
        out = j.get<std::string>();
    }
};

template <>
struct FieldReader<nlohmann::json> {
    static void Read(nlohmann::json& out, const nlohmann::json& j, FieldContext&) { out = j; }
};

template <class T>
struct FieldReader<std::vector<T>> {
    static void Read(std::vector<T>& out, const nlohmann::json& j, FieldContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        out.clear();
        out.resize(j.size());
        const std::string base = ctx.place;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.place = base + "/" + std::to_string(i);
            FieldReader<T>::Read(out[i], j[i], ctx);
        }
        ctx.place = base;
    }
};

struct NumberList {
    static std::vector<float> Read(const nlohmann::json& j, FieldContext& ctx, size_t minSize, size_t maxSize) {
        if (!j.is_array() || j.size() < minSize || j.size() > maxSize)
            ctx.Fail("expected a list of " + std::to_string(minSize) +
                     (maxSize > minSize ? " to " + std::to_string(maxSize) : "") + " numbers");
        std::vector<float> v;
        for (auto& n : j) {
            if (!n.is_number()) ctx.Fail("expected a list of numbers");
            v.push_back(n.get<float>());
        }
        return v;
    }
};

template <>
struct FieldReader<Vector3> {
    static void Read(Vector3& out, const nlohmann::json& j, FieldContext& ctx) {
        auto v = NumberList::Read(j, ctx, 2, 3);
        out = {v[0], v[1], v.size() > 2 ? v[2] : 0.0f};
    }
};

template <>
struct FieldReader<Vector2> {
    static void Read(Vector2& out, const nlohmann::json& j, FieldContext& ctx) {
        auto v = NumberList::Read(j, ctx, 2, 2);
        out = {v[0], v[1]};
    }
};

template <>
struct FieldReader<Rect> {
    static void Read(Rect& out, const nlohmann::json& j, FieldContext& ctx) {
        auto v = NumberList::Read(j, ctx, 4, 4);
        out = {v[0], v[1], v[2], v[3]};
    }
};

// Colours as [r, g, b] or [r, g, b, a] in 0..1.
template <>
struct FieldReader<Color> {
    static void Read(Color& out, const nlohmann::json& j, FieldContext& ctx) {
        auto v = NumberList::Read(j, ctx, 3, 4);
        out = {v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f};
    }
};

// A reference to an object of the same file, by its path ("Items/IronRod"), or to that object's
// component of the field's type; null stays empty.
template <class T>
struct FieldReader<Ref<T>> {
    static void Read(Ref<T>& out, const nlohmann::json& j, FieldContext& ctx) {
        if (j.is_null()) {
            out.Reset();
            return;
        }
        if (!j.is_string()) ctx.Fail("expected the path of an object in this file");
        ctx.Defer([&out, path = j.get<std::string>(), &ctx] {
            GameObject* object = ctx.Resolve(path);
            T* target = nullptr;
            if constexpr (std::is_same_v<T, GameObject>) {
                target = object;
            } else {
                for (Component* c : ComponentsOf(object))
                    if ((target = dynamic_cast<T*>(c))) break;
            }
            if (!target) ctx.Fail("object \"" + path + "\" has no component of the field's type");
            out = Ref<T>(target);
        });
    }
};

// How a field's value that refers to objects of its file is carried over to a copy of the file's
// objects: `map` takes an object or component of the original to the copy's own. A type that
// holds no reference has no such value.
using ObjectMap = std::function<Object*(const Object*)>;

template <class F>
struct FieldRemap {
    static constexpr bool kRefers = false;
};

template <class T>
struct FieldRemap<Ref<T>> {
    static constexpr bool kRefers = true;
    static void Apply(Ref<T>& ref, const ObjectMap& map) {
        if (T* target = ref.Get()) ref = Ref<T>(static_cast<T*>(map(target)));
    }
};

template <class T>
struct FieldRemap<std::vector<T>> {
    static constexpr bool kRefers = FieldRemap<T>::kRefers;
    static void Apply(std::vector<T>& values, const ObjectMap& map) {
        for (T& v : values) FieldRemap<T>::Apply(v, map);
    }
};

}  // namespace Engine
