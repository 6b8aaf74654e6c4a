/*
 * Turns the text a script uses for an object into the live object, and an object back into such
 * text. A leading slash selects the path lookup, where the first match wins; other text is
 * compared with the names of active objects in a full walk, where a second match is an error. Both
 * start from Roots, which gathers its list afresh on each call.
 */
#include "app/drive/SceneObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace ak {
namespace {

GameObject* FindByPath(const std::string& path) {
    // The search starts at 1 to skip the leading slash: "/Canvas/DoorButton" gives 7, so the root
    // is "Canvas" and the rest "DoorButton"; "/Canvas" gives npos and the root itself is returned.
    const std::size_t slash = path.find('/', 1);
    const std::string root = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    for (GameObject* r : SceneObjects::Roots()) {
        if (r->name() != root) continue;
        if (slash == std::string::npos) return r;
        // A root without this child does not end the search, since another root may carry the same
        // name.
        if (Transform* t = r->transform().Find(std::string_view(path).substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace

std::vector<GameObject*> SceneObjects::Roots() {
    Runtime& runtime = Runtime::Current();
    std::vector<GameObject*> roots;
    for (Scene* scene : runtime.Scenes()) {
        for (GameObject* r : scene->rootObjects()) roots.push_back(r);
    }
    for (GameObject* r : runtime.KeepAcrossLoadsScene().rootObjects()) roots.push_back(r);
    return roots;
}

GameObject* SceneObjects::Find(const std::string& nameOrPath, std::string& error) {
    if (nameOrPath.starts_with('/')) {
        GameObject* found = FindByPath(nameOrPath);
        if (!found) error = "no object at the path " + nameOrPath;
        return found;
    }
    std::vector<GameObject*> found;
    for (GameObject* root : Roots()) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // This drops the whole subtree too, as nothing below an inactive object is active in
            // the hierarchy.
            if (!o->activeInHierarchy()) continue;
            if (o->name() == nameOrPath) found.push_back(o);
            for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
        }
    }
    if (found.size() == 1) return found.front();
    error = found.empty() ? "no active object named " + nameOrPath
                          : std::to_string(found.size()) + " active objects are named " + nameOrPath + "; name one by its path";
    return nullptr;
}

std::string SceneObjects::PathOf(const GameObject& object) {
    std::string path;
    for (const Transform* t = &object.transform(); t; t = t->parent()) path.insert(0, "/" + t->gameObject().name());
    return path;
}

}  // namespace ak
