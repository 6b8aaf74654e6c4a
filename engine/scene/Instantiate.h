#pragma once
// Cloning: Instantiate deep-copies the tree of an object (a template's or a scene object's).
// The copy has new objects and components; serialized fields are copied, references that point
// into the copied tree are moved to the copy's counterpart and references outside it are kept;
// every other member starts at its default. When the copy is active in the hierarchy, all its
// components are created, then all enabled, during the call.
//
// Placement: with a position and rotation, the copy's root takes that world pose (under
// `parent` if given); without, under a parent it takes the original's local pose, and as a root
// of the active scene the original's world pose. The scale is the original's local scale.

#include <concepts>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace ak {

class GameObject;
class Transform;

GameObject& Instantiate(GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

namespace detail {
// Copies the tree of `original`'s object; returns the copy of `original` itself.
Component& InstantiateComponent(Component& original, const Vector3* position, const Quaternion* rotation,
                                Transform* parent);
}  // namespace detail

// Copies the component's whole object tree and returns the copy's matching component.
template <class T>
    requires std::derived_from<T, Component>
T& Instantiate(T& original, Transform* parent = nullptr) {
    return static_cast<T&>(detail::InstantiateComponent(original, nullptr, nullptr, parent));
}

template <class T>
    requires std::derived_from<T, Component>
T& Instantiate(T& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return static_cast<T&>(detail::InstantiateComponent(original, &position, &rotation, parent));
}

}  // namespace ak
