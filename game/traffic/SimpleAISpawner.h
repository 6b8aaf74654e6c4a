#pragma once
// Keeps a street of SimpleAI cars going while the player's bus is near: from Begin to End, every
// `interval` seconds, it puts one car from the pool on the next of its spots in turn (templates
// in turn too), unless something on `mask` stands within CLEARANCE of the spot or the traffic
// manager's cap is full. Its cars take places under the cap as the manager's own cars do, since
// each one gives its place back when it removes itself; so the street must be a loop: a car
// recycled at a dead end gives nothing back. The scene binds Begin and End to the spawner's own
// OnPlayerEnter and OnPlayerExit.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/traffic/PlayerDetector.h"

namespace ak {

class SimpleAI;
class Waypoint;

class SimpleAISpawner : public PlayerDetector {
public:
    static constexpr float CLEARANCE = 5.0f;  // radius of the overlap test, metres

    std::vector<Ref<SimpleAI>> cars;  // templates
    std::vector<Ref<Waypoint>> spots;
    std::uint32_t mask = 0;
    float interval = 3.0f;  // seconds between placing attempts

    static void Describe(TypeInfo<SimpleAISpawner>& t);

    void Begin();
    void End();
    void SpawnOne();

protected:
    void Start() override;

private:
    std::size_t nextSpot_ = 0;
    std::size_t nextCar_ = 0;
};

}  // namespace ak
