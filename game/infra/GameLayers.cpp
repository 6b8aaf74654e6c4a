/*
 * Gives layers 8 to 11 their names; DEFAULT and IGNORE_RAYCAST are not named here.
 */
#include "game/infra/GameLayers.h"

#include "engine/core/Layers.h"

namespace ak {

void GameLayers::Name() {
    Layers::SetName(PLAYER, "Player");
    Layers::SetName(PASSENGER, "Passenger");
    Layers::SetName(TRAFFIC, "Traffic");
    Layers::SetName(PLAYER_RANGE, "Player Range");
}

}  // namespace ak
