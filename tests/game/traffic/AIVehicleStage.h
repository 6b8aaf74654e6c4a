#pragma once
// The vehicle package's bus stage with the game's layers and a helper for blocks on the road.

#include "game/infra/GameLayers.h"
#include "tests/packages/vehicle/BusStage.h"

namespace ak::test {

class AIVehicleStage : public BusStage {
protected:
    AIVehicleStage() { GameLayers::Name(); }

    GameObject& Block(const Vector3& centre, const Vector3& size, bool trigger = false, int layer = 0) {
        GameObject& block = MakeObject("Block", centre);
        block.SetLayer(layer);
        AddBox(block, size, trigger);
        return block;
    }
    // The bus's front: its body reaches 6.4 m ahead of its origin.
    float Front() const { return Position().z + BUS_FRONT; }

    static constexpr float BUS_FRONT = 6.4f;
};

}  // namespace ak::test
