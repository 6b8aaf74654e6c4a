#pragma once
// Scene buttons: open a scene by name in place of every loaded one, or quit.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class SceneNavigation : public Component {
public:
    static void Describe(TypeInfo<SceneNavigation>& t) {
        t.Operation("LoadScene", &SceneNavigation::LoadScene).Operation("Quit", &SceneNavigation::Quit);
    }

    void LoadScene(std::string name);
    void Quit();
};

}  // namespace ak
