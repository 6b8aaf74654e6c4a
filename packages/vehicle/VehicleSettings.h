#pragma once
// The player's steering method, shared by every dashboard (the lobby sets it before a drive,
// the driving screen's options while driving). Both off: the left and right buttons steer.

namespace ak {

class VehicleSettings {
public:
    static inline bool useSteeringWheel = false;
    // Tilting the device steers; the steering wheel wins when both are on.
    static inline bool useAccelerometer = false;
};

}  // namespace ak
