#pragma once
// Runtime type information for objects: the serialized fields and named operations of each
// component type, declared once per type in a static Describe function:
//
//     static void Describe(TypeInfo<HalteBehaviour>& t) {
//         t.Base<TriggerCheckSpeed>()
//          .Field("maxNPC", &HalteBehaviour::maxNPC)
//          .Operation("Populate", &HalteBehaviour::Populate);
//     }
//
// The same declaration serves scene files, cloning, delayed calls, broadcasts and action-list
// bindings. Base declarations are inherited (call Base first). Operations take zero or one
// argument of bool, int, float, string or an object (T*, Ref<T>).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/OpArg.h"
#include "engine/core/Ref.h"
#include "engine/core/ValueType.h"

namespace ak {

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    // Address of the field inside an object of the describing type (or a subclass).
    std::function<void*(Object&)> address;
};

struct OperationInfo {
    std::string name;
    ArgKind argKind = ArgKind::None;
    // For ArgKind::Object: the type the argument must be (null: any object).
    const TypeDescriptor& (*argType)() = nullptr;
    std::function<void(Object&, const OpArg&)> call;
};

class TypeDescriptor {
public:
    const std::string& Name() const { return name_; }
    const TypeDescriptor* BaseType() const { return base_; }
    // Own and inherited, base declarations first.
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const std::vector<OperationInfo>& Operations() const { return operations_; }

    const FieldInfo* FindField(std::string_view name) const;
    // The most derived declaration of `name`.
    const OperationInfo* FindOperation(std::string_view name) const;
    bool IsA(const TypeDescriptor& other) const;
    // Components only: a new default instance, not yet attached to anything.
    bool CanCreate() const { return create_ != nullptr; }
    std::unique_ptr<Object> Create() const { return create_ ? create_() : nullptr; }

private:
    template <class T>
    friend class TypeInfo;
    friend class TypeRegistry;
    template <class T>
    friend const TypeDescriptor& TypeOf();

    std::string name_;
    const TypeDescriptor* base_ = nullptr;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
    std::unique_ptr<Object> (*create_)() = nullptr;
};

// Calls `op` on `target` with `arg`. A missing or mismatched argument writes one log line naming
// the type and the operation and calls nothing; returns whether the call happened.
bool CallOperation(Object& target, const OperationInfo& op, const OpArg& arg);

namespace detail {

template <class T>
std::string_view RawTypeName() {
    // "... [with T = ak::Foo; ...]" on g++; keep the bare class name.
    std::string_view s = __PRETTY_FUNCTION__;
    const auto start = s.find("T = ") + 4;
    auto end = s.find_first_of(";]", start);
    s = s.substr(start, end - start);
    const auto colon = s.rfind("::");
    return colon == std::string_view::npos ? s : s.substr(colon + 2);
}

template <class P>
struct ArgTraits;
template <>
struct ArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool From(const OpArg& a) { return std::get<bool>(a); }
};
template <>
struct ArgTraits<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int From(const OpArg& a) { return std::get<int>(a); }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float From(const OpArg& a) { return std::get<float>(a); }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static const std::string& From(const OpArg& a) { return std::get<std::string>(a); }
};
template <class U>
struct ArgTraits<U*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static U* From(const OpArg& a) { return Ref<U>::FromId(std::get<ObjectId>(a)).Get(); }
};
template <class U>
struct ArgTraits<Ref<U>> {
    static constexpr ArgKind kind = ArgKind::Object;
    static Ref<U> From(const OpArg& a) { return Ref<U>::FromId(std::get<ObjectId>(a)); }
};

template <class P>
using ArgOf = ArgTraits<std::remove_cvref_t<P>>;

template <class P>
struct ArgTarget {
    static constexpr bool any = true;
};
template <class U>
struct ArgTarget<U*> {
    using Type = U;
    static constexpr bool any = false;
};
template <class U>
struct ArgTarget<Ref<U>> {
    using Type = U;
    static constexpr bool any = false;
};

}  // namespace detail

template <class T>
class TypeInfo;

namespace detail {

template <class T>
concept Describable = requires(TypeInfo<T>& t) { T::Describe(t); };

}  // namespace detail

template <class T>
const TypeDescriptor& TypeOf();

template <class T>
class TypeInfo {
public:
    explicit TypeInfo(TypeDescriptor& d) : d_(d) {}

    template <class B>
    TypeInfo& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>() needs B to be a base class of the described type");
        const TypeDescriptor& base = TypeOf<B>();
        d_.base_ = &base;
        d_.fields_.insert(d_.fields_.begin(), base.fields_.begin(), base.fields_.end());
        d_.operations_.insert(d_.operations_.begin(), base.operations_.begin(), base.operations_.end());
        return *this;
    }

    template <class C, class V>
    TypeInfo& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the described type or a base");
        FieldInfo f;
        f.name = std::move(name);
        f.type = &ValueTypeOf<V>();
        f.address = [member](Object& o) -> void* { return &(static_cast<T&>(o).*member); };
        d_.fields_.push_back(std::move(f));
        return *this;
    }

    template <class C, class R>
    TypeInfo& Operation(std::string name, R (C::*fn)()) {
        return Add(std::move(name), ArgKind::None, nullptr,
                   [fn](Object& o, const OpArg&) { (static_cast<T&>(o).*fn)(); });
    }

    template <class C, class R, class P>
    TypeInfo& Operation(std::string name, R (C::*fn)(P)) {
        using Traits = detail::ArgOf<P>;
        const TypeDescriptor& (*argType)() = nullptr;
        using Target = detail::ArgTarget<std::remove_cvref_t<P>>;
        if constexpr (!Target::any) argType = [] () -> const TypeDescriptor& { return TypeOf<typename Target::Type>(); };
        return Add(std::move(name), Traits::kind, argType,
                   [fn](Object& o, const OpArg& a) { (static_cast<T&>(o).*fn)(Traits::From(a)); });
    }

private:
    TypeInfo& Add(std::string name, ArgKind kind, const TypeDescriptor& (*argType)(),
                  std::function<void(Object&, const OpArg&)> call) {
        OperationInfo op;
        op.name = std::move(name);
        op.argKind = kind;
        op.argType = argType;
        op.call = std::move(call);
        d_.operations_.push_back(std::move(op));
        return *this;
    }

    TypeDescriptor& d_;
};

// Types by name, for the scene loader. A type is known once TypeOf<T>() has run for it;
// Register<T>() is the explicit way to make it known before any file names it.
class TypeRegistry {
public:
    static const TypeDescriptor* Find(std::string_view name);
    template <class T>
    static const TypeDescriptor& Register() { return TypeOf<T>(); }

private:
    template <class T>
    friend const TypeDescriptor& TypeOf();
    static void Add(const TypeDescriptor& type);
};

template <class T>
const TypeDescriptor& TypeOf() {
    static const TypeDescriptor& type = [] () -> const TypeDescriptor& {
        static TypeDescriptor d;
        d.name_ = std::string(detail::RawTypeName<T>());
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            d.create_ = [] () -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
        TypeInfo<T> info(d);
        if constexpr (detail::Describable<T>) T::Describe(info);
        TypeRegistry::Add(d);
        return d;
    }();
    return type;
}

}  // namespace ak
