#pragma once
// The driving core's map manager: loads the start city when the core comes up, adds and removes
// the road scenes the town detectors ask for, restores a saved drive once the start city is in,
// and tows the bus back to the last checkpoint.
//
// Rules:
// - `loadedMap` names every scene loaded through AddScene and not removed since; it outlives the
//   manager but is emptied whenever the manager is disabled, so the next drive loads its city again.
// - `start` belongs to the latest AddScene, even one that loads nothing: a road scene added while
//   the start city is loading clears it, and the saved drive is then not restored.
// - A city the build has no scene of is played in `standInScene`, whose start point is named
//   `standInStart`; StartMap then reads that name (docs/flow.md).
// - A city scene loaded other than through AddScene (the command line, a test) counts as loaded:
//   its `Map` marker enters it, and the manager then loads no start city of its own.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class SceneOperation;

class MapManager : public Component {
public:
    static constexpr const char* START_CITY = "StartCity";  // player preference
    static constexpr const char* DEFAULT_CITY = "Jakarta";

    static inline Ref<MapManager> _Instance;
    static inline std::vector<std::string> loadedMap;

    bool loadMap = false;
    bool start = false;
    std::string startMap;
    std::string targetMap = "BDG";
    std::string standInScene;
    std::string standInStart;
    std::shared_ptr<SceneOperation> asyncOP;

    static void Describe(TypeInfo<MapManager>& t);

    // Loads `name` additively unless loadedMap holds it; sets `start` either way. Nothing without
    // a map manager.
    static void AddScene(std::string_view name, bool isStart);
    // Asks the engine to unload `name` and forgets it.
    static void RemoveScene(std::string_view name);
    // Empty while no map manager exists.
    static std::string StartMap();
    // For a city scene that came in by itself (`Map`): counted as loaded, and its start point is
    // the drive's when it has none yet.
    static void Entered(std::string_view scene);
    static bool IsLoaded(std::string_view name);
    // No map load pending, and the start city in when the manager loads one (true without a
    // manager).
    static bool StartCityIn();

    // Puts the bus at the last checkpoint (the origin, unturned, when none is saved), resets the
    // camera and sends every traffic car back to the pool.
    void MoveBusPosition();

protected:
    void OnCreate() override;
    void Start() override;
    void OnDisable() override;

private:
    // The scene a city is played in, writing the start point's name into startMap.
    std::string CityScene(const std::string& city);
    Routine LoadRoutine(std::string scene);
};

}  // namespace ak
