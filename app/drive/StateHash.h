#pragma once
// A fingerprint of the game's state after a frame, for drive recordings: the frame count and
// simulated time, the pose and velocity of every active body, the position of every active
// passenger figure, and the bus's trip counters, bit for bit (64-bit FNV-1a). Two runs of one
// build with the same inputs give the same hashes frame by frame; the first frame whose hash
// differs is where a replay left the recorded drive.

#include <cstdint>

namespace ak {

class StateHash {
public:
    static std::uint64_t Now();
};

}  // namespace ak
