/*
 * Reports a city scene to MapManager at creation and, once enabled, asks for the loading screen's
 * removal.
 */
#include "game/flow/Map.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/LoadingManager.h"
#include "game/flow/MapManager.h"

namespace ak {

void Map::OnCreate() {
    if (const Scene* scene = gameObject().scene()) MapManager::Entered(scene->name());
}

void Map::OnEnable() {
    // A city opened directly has no loading screen, so the unload is requested only while one
    // shows.
    if (LoadingManager::IsShowing()) SceneManager::UnloadSceneAsync(LOADING_SCENE);
}

}  // namespace ak
