#pragma once
// What the on-screen controls ask of a car this step: pedals 0..1, steering -1..1 (positive
// right). The dashboard writes it into the car it drives; the car reads it with the keyboard.

namespace ak {

struct DriverInput {
    float gas = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
};

}  // namespace ak
