#pragma once
// Every component of type T in the loaded scenes, inactive objects included: the screenshot tools
// look up the camera, lights and meshes of whatever scene the game loaded.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <vector>

namespace ak::test {

template <class T>
std::vector<T*> AllOf() {
    std::vector<T*> out;
    for (Scene* scene : Runtime::Current().Scenes()) {
        for (GameObject* root : scene->rootObjects()) {
            for (T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
        }
    }
    return out;
}

}  // namespace ak::test
