#pragma once
// Base of everything a weak handle can name: scene objects and components. Objects are created
// and destroyed only through the runtime; they know their registry identity and runtime type.

#include "engine/core/ObjectId.h"

namespace ak {

class TypeDescriptor;

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    ObjectId Id() const { return id_; }
    const TypeDescriptor& Type() const { return *type_; }
    // True from Destroy() until the end of the frame, when the object goes.
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class ObjectRegistry;
    friend class Lifecycle;
    friend class GameObject;

    ObjectId id_{};
    const TypeDescriptor* type_ = nullptr;
    bool destroyPending_ = false;
};

}  // namespace ak
