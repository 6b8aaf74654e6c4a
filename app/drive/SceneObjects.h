#pragma once
// Scene objects named by a script or a recording: "/Canvas/DoorButton" is a path from a root
// object of any loaded scene (the keep-across-loads one included), "Halte-01" the one active
// object of that name. A name that several active objects carry is refused, so a script never
// acts on whichever comes first.

#include <string>
#include <vector>

namespace ak {

class GameObject;

class SceneObjects {
public:
    // Root objects of every loaded scene, then of the keep-across-loads scene.
    static std::vector<GameObject*> Roots();
    // Null with `error` saying why when the name finds nothing or more than one object.
    static GameObject* Find(const std::string& nameOrPath, std::string& error);
    // "/Root/Child/..." as Find reads it.
    static std::string PathOf(const GameObject& object);
};

}  // namespace ak
