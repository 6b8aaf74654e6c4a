/*
 * Claims and frees slots keyed by the instance's dynamic type.
 */
#include "packages/registry/SingletonRegistry.h"

namespace ak {

bool SingletonRegistry::Register(Component& instance) {
    Ref<Component>& slot = Entries()[std::type_index(typeid(instance))];
    // A slot whose Ref yields null is taken over; registering the same instance again succeeds.
    if (slot.Get() && slot.Get() != &instance) return false;
    slot = &instance;
    return true;
}

void SingletonRegistry::Unregister(const Component& instance) {
    const auto it = Entries().find(std::type_index(typeid(instance)));
    if (it != Entries().end() && it->second.Get() == &instance) Entries().erase(it);
}

}  // namespace ak
