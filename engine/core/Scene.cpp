/*
 * Keeps a scene's roots in order; an index below 0 or past the end, such as 5 with 3 roots,
 * appends.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace ak {

void Scene::AddRoot(GameObject& object, int index) {
    if (index < 0 || index > static_cast<int>(roots_.size())) index = static_cast<int>(roots_.size());
    roots_.insert(roots_.begin() + index, &object);
}

void Scene::RemoveRoot(GameObject& object) { std::erase(roots_, &object); }

}  // namespace ak
