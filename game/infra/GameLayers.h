#pragma once
// The game's named layers. Scene files name layers, so the names are set before any file loads
// (RegisterGameTypes does it). Zones and waypoint volumes sit on "Ignore Raycast", so obstacle
// rays and overlap tests see bodies only. A traffic car's player range (300 m across) listens
// for the bus alone, so its layer meets no other (AIManager sets that up): on "Ignore Raycast" it
// would be paired with every lane node, zone and other car's range in town, step after step.

namespace ak {

class GameLayers {
public:
    static constexpr int DEFAULT = 0;         // walking passengers, the ground
    static constexpr int IGNORE_RAYCAST = 2;  // trigger zones
    static constexpr int PLAYER = 8;          // the player's bus
    static constexpr int PASSENGER = 9;       // seated passengers
    static constexpr int TRAFFIC = 10;        // traffic cars
    static constexpr int PLAYER_RANGE = 11;   // the cars' player ranges, meeting the Player layer alone

    static void Name();
};

}  // namespace ak
