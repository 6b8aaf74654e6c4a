#pragma once
// Weak handle to a scene object or component: the only kind of reference kept across frames.
// Get() returns null once the target has been destroyed (at the end of the frame of Destroy),
// and never reaches a newer object that took the same slot.

#include <type_traits>

#include "engine/core/ObjectRegistry.h"

namespace ak {

// The untyped part, which type-erased code (scene loading, cloning) reads and rewrites.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(ObjectId id) : id_(id) {}

    ObjectId Id() const { return id_; }
    void SetId(ObjectId id) { id_ = id; }
    Object* GetObject() const {
        const ObjectRegistry* registry = ObjectRegistry::Current();
        return registry ? registry->Resolve(id_) : nullptr;
    }
    bool IsAlive() const { return GetObject() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    void Reset() { id_ = {}; }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.id_ == b.id_; }

protected:
    ObjectId id_{};
};

// T may be incomplete where a Ref<T> member is declared; it must be complete where one is read.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target ? target->Id() : ObjectId{}) {}
    Ref(T& target) : RefBase(target.Id()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other.Id()) {}

    // Type-erased code must check the dynamic type before making a Ref from an id.
    static Ref FromId(ObjectId id) {
        Ref r;
        r.id_ = id;
        return r;
    }

    // Null when the target is gone: there is deliberately no operator->, so every use checks.
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> names scene objects and components only");
        return static_cast<T*>(GetObject());
    }

    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

}  // namespace ak
