#pragma once
// The rule of managers that live for the whole run: the first one created is kept (moved to the
// scene root and kept across scene loads); a later copy destroys its own object in the frame it
// was created and does nothing else.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace ak {

// Call from OnCreate. Returns false when `self` is a copy that has destroyed itself.
template <class T>
bool ClaimPersistentInstance(T& self, Ref<T>& instance) {
    if (T* kept = instance.Get(); kept && kept != &self) {
        Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    self.transform().SetParent(nullptr);
    Runtime::Current().KeepAcrossLoads(self.gameObject());
    return true;
}

}  // namespace ak
