#pragma once
// The object pool's operations written from the template's or the instance's side, with the
// defaults filled in; each one forwards to ObjectPool and adds nothing of its own.

#include "game/infra/ObjectPool.h"

namespace ak {

class ObjectPoolExtensions {
public:
    static void CreatePool(Component& original) { ObjectPool::CreatePool(original); }

    template <class T>
    static T& Spawn(T& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
        return ObjectPool::Spawn(original, position, rotation, parent);
    }
    template <class T>
    static T& Spawn(T& original, const Vector3& position, Transform* parent) {
        return ObjectPool::Spawn(original, position, Quat::Identity, parent);
    }
    template <class T>
    static T& Spawn(T& original, const Vector3& position, const Quaternion& rotation) {
        return ObjectPool::Spawn(original, position, rotation, nullptr);
    }
    template <class T>
    static T& Spawn(T& original, const Vector3& position) {
        return ObjectPool::Spawn(original, position);
    }
    template <class T>
    static T& Spawn(T& original) {
        return ObjectPool::Spawn(original);
    }

    static void Recycle(Component& obj) { ObjectPool::Recycle(obj); }
    static int Count(const Component& original) { return ObjectPool::Count(original); }
};

}  // namespace ak
