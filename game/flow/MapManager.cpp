/*
 * Loads city and road scenes on top of the driving core, one routine per scene. Start picks the
 * city's scene and passes it to AddScene, which lists the name and starts LoadRoutine; the city's
 * marker then calls Entered, which finds the name already listed and changes nothing. The list is
 * static and shared, while start, targetMap and asyncOP hold only the latest request.
 */
#include "game/flow/MapManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneOperation.h"
#include "game/core/BusElementAssistant.h"
#include "game/save/SaveStoreManager.h"
#include "game/traffic/AIManager.h"
#include "packages/savefile/PlayerPrefs.h"
#include "packages/savefile/SaveFile.h"
#include "packages/vehicle/VehicleCamera.h"

namespace ak {

void MapManager::Describe(TypeInfo<MapManager>& t) {
    t.Field("loadMap", &MapManager::loadMap)
        .Field("startMap", &MapManager::startMap)
        .Field("targetMap", &MapManager::targetMap)
        .Field("standInScene", &MapManager::standInScene)
        .Field("standInStart", &MapManager::standInStart)
        .Operation("MoveBusPosition", &MapManager::MoveBusPosition);
}

void MapManager::OnCreate() { _Instance = this; }

// The first frame rather than the enable: a city loaded together with the core (a scene that
// requires it) has entered itself by then, and is not loaded twice.
void MapManager::Start() {
    if (!loadMap || !loadedMap.empty()) return;
    const std::string city = PlayerPrefs::GetString(START_CITY, DEFAULT_CITY);
    AddScene(CityScene(city), true);
}

void MapManager::OnDisable() { loadedMap.clear(); }

std::string MapManager::CityScene(const std::string& city) {
    startMap = city;
    if (SceneManager::buildList().IndexOf(city) >= 0 || standInScene.empty()) return city;
    startMap = standInStart;
    return standInScene;
}

bool MapManager::IsLoaded(std::string_view name) {
    return std::find(loadedMap.begin(), loadedMap.end(), name) != loadedMap.end();
}

void MapManager::AddScene(std::string_view name, bool isStart) {
    MapManager* manager = _Instance.Get();
    if (!manager) return;
    manager->start = isStart;
    if (IsLoaded(name)) return;
    // Listed before the load begins, so a second request for the same scene while it is still
    // loading returns above.
    loadedMap.emplace_back(name);
    manager->targetMap = std::string(name);
    // The routine takes the name by value: a later AddScene may overwrite targetMap while this
    // load is still waiting.
    manager->StartRoutine(manager->LoadRoutine(manager->targetMap));
}

Routine MapManager::LoadRoutine(std::string scene) {
    asyncOP = SceneManager::LoadSceneAsync(scene, LoadSceneMode::Additive);
    co_await asyncOP;
    if (!start || !SaveFile::Default().Exists(SaveStoreManager::LAST_POS)) co_return;
    co_await WaitForEndOfFrame();
    BusElementAssistant::ContinueLastSession();
}

void MapManager::RemoveScene(std::string_view name) {
    SceneManager::UnloadSceneAsync(name);
    // The name goes at once, without waiting for the unload to finish. A name that is not listed
    // leaves the list as it is.
    std::erase(loadedMap, name);
}

// A city that came in by itself is the start city of a drive that has none yet.
void MapManager::Entered(std::string_view scene) {
    if (IsLoaded(scene)) return;
    loadedMap.emplace_back(scene);
    MapManager* manager = _Instance.Get();
    if (!manager || !manager->startMap.empty()) return;
    manager->startMap = scene == manager->standInScene ? manager->standInStart : std::string(scene);
}

bool MapManager::StartCityIn() {
    const MapManager* manager = _Instance.Get();
    if (!manager) return true;
    // asyncOP is the latest request, whatever its scene, so a road scene still loading gives false
    // even after the city is in. Before any request, a manager with loadMap set gives false while
    // the list is empty.
    if (manager->asyncOP) return manager->asyncOP->IsDone();
    return !manager->loadMap || !loadedMap.empty();
}

std::string MapManager::StartMap() {
    const MapManager* manager = _Instance.Get();
    return manager ? manager->startMap : std::string();
}

void MapManager::MoveBusPosition() {
    BusElementAssistant::SpawnBus(SaveStoreManager::LastPosition(), SaveStoreManager::LastRotation());
    const BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    if (VehicleCamera* camera = bus ? bus->cam.Get() : nullptr) camera->Reset();
    if (AIManager* traffic = AIManager::_Instance.Get()) traffic->Recycle();
}

}  // namespace ak
