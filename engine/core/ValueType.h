#pragma once
// Type-erased description of a serialized field's value type: what kind of value it is and how
// to copy it. Cloning copies fields through it; the scene loader reads and writes through it.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace ak {

class TypeDescriptor;
class GameObject;
class ActionListBase;
template <class T>
const TypeDescriptor& TypeOf();

enum class ValueKind {
    Bool, Int, Float, String, Vector2, Vector3, Vector4, Quaternion, Color,
    Ref,         // Ref<T>; `target` is T's descriptor
    Array,       // std::vector<E>; `element` describes E
    ActionList,  // ActionList<...>: scene bindings plus run-time listeners
    Asset,       // a shared resource named in files (a material, a mesh): see AssetTraits
    Other,       // copied, not serializable
};

struct ValueType {
    ValueKind kind = ValueKind::Other;
    std::type_index type = typeid(void);
    void (*copy)(void* dst, const void* src) = nullptr;
    // Ref: the type the handle must name.
    const TypeDescriptor& (*target)() = nullptr;
    // Array: the element type and access to the vector.
    const ValueType* element = nullptr;
    std::size_t (*size)(const void* vec) = nullptr;
    void (*resize)(void* vec, std::size_t n) = nullptr;
    void* (*at)(void* vec, std::size_t i) = nullptr;
    // Int and Float: writes a number whatever the exact C++ type (enums included); the range is
    // what that type holds, so a loader can refuse a value that does not fit.
    void (*setInt)(void* dst, std::int64_t value) = nullptr;
    std::int64_t minInt = 0;
    std::int64_t maxInt = 0;
    void (*setFloat)(void* dst, double value) = nullptr;
    double maxFloat = 0.0;
    // Ref and ActionList: the untyped part, which loading and cloning rewrite.
    RefBase* (*ref)(void* value) = nullptr;
    ActionListBase* (*actionList)(void* value) = nullptr;
    // Asset: sets the value to the asset of that name (with dst null: only checks that there
    // is one); false when there is none. `assetKind` names the kind for messages ("material").
    bool (*resolveAsset)(void* dst, std::string_view name) = nullptr;
    const char* assetKind = nullptr;
};

// A module makes a value type an asset named in files by specialising this, next to the type:
//   template <> struct AssetTraits<Mesh> {
//       static constexpr const char* KIND = "mesh";
//       static bool Resolve(Mesh& out, std::string_view name);
//   };
template <class V>
struct AssetTraits;

namespace detail {

template <class V>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <class V>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class V>
concept IsAsset = requires(V& v, std::string_view name) {
    { AssetTraits<V>::Resolve(v, name) } -> std::same_as<bool>;
};

template <class V>
constexpr ValueKind KindFor() {
    if constexpr (std::is_same_v<V, bool>) return ValueKind::Bool;
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) return ValueKind::Int;
    else if constexpr (std::is_floating_point_v<V>) return ValueKind::Float;
    else if constexpr (std::is_same_v<V, std::string>) return ValueKind::String;
    else if constexpr (std::is_same_v<V, Vector2>) return ValueKind::Vector2;
    else if constexpr (std::is_same_v<V, Vector3>) return ValueKind::Vector3;
    else if constexpr (std::is_same_v<V, Vector4>) return ValueKind::Vector4;
    else if constexpr (std::is_same_v<V, Quaternion>) return ValueKind::Quaternion;
    else if constexpr (std::is_same_v<V, Color>) return ValueKind::Color;
    else if constexpr (IsRef<V>::value) return ValueKind::Ref;
    else if constexpr (IsVector<V>::value) return ValueKind::Array;
    else if constexpr (std::is_base_of_v<ActionListBase, V>) return ValueKind::ActionList;
    else if constexpr (IsAsset<V>) return ValueKind::Asset;
    else return ValueKind::Other;
}

template <class V, bool = std::is_enum_v<V>>
struct IntegerOf {
    using Type = V;
};
template <class V>
struct IntegerOf<V, true> {
    using Type = std::underlying_type_t<V>;
};

}  // namespace detail

template <class V>
const ValueType& ValueTypeOf() {
    static const ValueType type = [] {
        ValueType t;
        t.kind = detail::KindFor<V>();
        t.type = typeid(V);
        t.copy = [](void* dst, const void* src) { *static_cast<V*>(dst) = *static_cast<const V*>(src); };
        if constexpr (detail::IsRef<V>::value) {
            t.target = [] () -> const TypeDescriptor& { return TypeOf<typename detail::IsRef<V>::Target>(); };
            t.ref = [](void* v) -> RefBase* { return static_cast<V*>(v); };
        }
        if constexpr (detail::KindFor<V>() == ValueKind::Int) {
            using I = typename detail::IntegerOf<V>::Type;
            t.setInt = [](void* dst, std::int64_t value) { *static_cast<V*>(dst) = static_cast<V>(value); };
            t.minInt = static_cast<std::int64_t>(std::numeric_limits<I>::min());
            if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(std::int64_t)) {
                t.maxInt = std::numeric_limits<std::int64_t>::max();
            } else {
                t.maxInt = static_cast<std::int64_t>(std::numeric_limits<I>::max());
            }
        }
        if constexpr (detail::KindFor<V>() == ValueKind::Float) {
            t.setFloat = [](void* dst, double value) { *static_cast<V*>(dst) = static_cast<V>(value); };
            t.maxFloat = static_cast<double>(std::numeric_limits<V>::max());
        }
        if constexpr (detail::KindFor<V>() == ValueKind::ActionList) {
            t.actionList = [](void* v) -> ActionListBase* { return static_cast<V*>(v); };
        }
        if constexpr (detail::IsAsset<V>) {
            t.resolveAsset = [](void* dst, std::string_view name) {
                V probe{};
                return AssetTraits<V>::Resolve(dst ? *static_cast<V*>(dst) : probe, name);
            };
            t.assetKind = AssetTraits<V>::KIND;
        }
        if constexpr (detail::IsVector<V>::value) {
            using E = typename detail::IsVector<V>::Element;
            static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no addressable elements: use std::vector<char>");
            t.element = &ValueTypeOf<E>();
            t.size = [](const void* v) { return static_cast<const V*>(v)->size(); };
            t.resize = [](void* v, std::size_t n) { static_cast<V*>(v)->resize(n); };
            t.at = [](void* v, std::size_t i) -> void* { return &(*static_cast<V*>(v))[i]; };
        }
        return t;
    }();
    return type;
}

}  // namespace ak
