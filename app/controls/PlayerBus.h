#pragma once
// Finds the player's bus in the loaded scenes: the first VehicleController on an object tagged
// "Player" that no AI drives. Absent in scenes without one (the hello scene).

namespace ak {

class VehicleController;

class PlayerBus {
public:
    static VehicleController* Find();
};

}  // namespace ak
