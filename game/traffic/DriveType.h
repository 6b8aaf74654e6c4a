#pragma once
// Which axle of a wheel vehicle gets motor torque.

#include <cstdint>

namespace ak {

enum class DriveType : std::int32_t { RearWheelDrive = 0, FrontWheelDrive = 1, AllWheelDrive = 2 };

// Motor torque goes to a front wheel unless only the rear axle drives, and to a rear wheel
// unless only the front axle drives.
inline bool DrivesFront(DriveType type) { return type != DriveType::RearWheelDrive; }
inline bool DrivesRear(DriveType type) { return type != DriveType::FrontWheelDrive; }

}  // namespace ak
