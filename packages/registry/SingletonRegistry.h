#pragma once
// The singleton registry: one registered instance per component type, per runtime. A
// SceneSingleton registers itself when it is created, unless a live one of its type is already
// registered (the first stays; a later copy is an ordinary component that nobody reaches), and
// leaves when it is destroyed. Get<T>() returns the live registered instance and, when there is
// none, creates one: an object named after the type, in the active scene.

#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class SingletonRegistry {
public:
    template <class T>
    static T& Get() {
        if (T* live = Find<T>()) return *live;
        return GameObject::Create(std::string(TypeOf<T>().Name())).template AddComponent<T>();
    }
    // The live registered instance, or null.
    template <class T>
    static T* Find() {
        const auto it = Entries().find(std::type_index(typeid(T)));
        return it == Entries().end() ? nullptr : static_cast<T*>(it->second.Get());
    }
    // False when a live instance of the type is registered already.
    static bool Register(Component& instance);
    static void Unregister(const Component& instance);

private:
    struct State {
        std::unordered_map<std::type_index, Ref<Component>> entries;
    };
    static std::unordered_map<std::type_index, Ref<Component>>& Entries() {
        return Runtime::Current().Module<State>().entries;
    }
};

// Base of the components the registry holds.
template <class T>
class SceneSingleton : public Component {
protected:
    void OnCreate() override { SingletonRegistry::Register(*this); }
    void OnDestroy() override { SingletonRegistry::Unregister(*this); }
};

}  // namespace ak
