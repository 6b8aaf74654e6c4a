#pragma once
// A loaded scene: a named, ordered set of root objects. Scenes are created and unloaded through
// the runtime (and the scene manager built on it); every object knows its scene.

#include <string>
#include <vector>

namespace ak {

class GameObject;

class Scene {
public:
    Scene(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int handle() const { return handle_; }
    const std::string& name() const { return name_; }
    // Index in the build list, or -1 for a scene made in code.
    int buildIndex() const { return buildIndex_; }
    void SetBuildIndex(int index) { buildIndex_ = index; }
    // False once unloading has begun.
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }

private:
    friend class Transform;
    friend class Runtime;
    friend class Lifecycle;

    void AddRoot(GameObject& object, int index = -1);
    void RemoveRoot(GameObject& object);

    int handle_;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

}  // namespace ak
