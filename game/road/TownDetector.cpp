/*
 * The removing flag ties the steps together: it is set when the delayed unload is queued and
 * cleared when that unload runs or is called off.
 */
#include "game/road/TownDetector.h"

#include "game/flow/MapManager.h"

namespace ak {

void TownDetector::LoadMap() {
    if (removing) {
        CancelInvoke("RemoveMap");
        removing = false;
        return;
    }
    MapManager::AddScene(connectionScene, false);
}

void TownDetector::RemovingMap() {
    removing = true;
    Invoke("RemoveMap", UNLOAD_DELAY);
}

void TownDetector::RemoveMap() {
    MapManager::RemoveScene(connectionScene);
    removing = false;
}

}  // namespace ak
