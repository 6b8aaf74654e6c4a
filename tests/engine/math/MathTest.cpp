/*
 * Fixes the sign and range conventions the rest of the engine can rely on: which way a positive
 * angle turns, how Euler angles convert back and forth, and where interpolation stops. Rotations
 * are checked mostly by turning a known axis and comparing the result through Near, whose
 * tolerance absorbs rounding. The scalar checks use exact equality where the result is a clamped
 * end or a value that floats hold exactly.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace ak::test {
namespace {

bool Near(const Vector3& a, const Vector3& b) { return Vec3::Approximately(a, b, 1e-4f); }

TEST(Rotation, APositiveAngleAboutUpTurnsForwardTowardsRight) {
    EXPECT_TRUE(Near(Quat::AngleAxis(90, Vec3::Up) * Vec3::Forward, Vec3::Right));
    EXPECT_TRUE(Near(Quat::AngleAxis(90, Vec3::Right) * Vec3::Forward, Vec3::Down));
    EXPECT_TRUE(Near(Quat::Euler(0, -90, 0) * Vec3::Forward, Vec3::Left));
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90.0f, 1e-3f);
}

struct EulerCase {
    Vector3 degrees;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, EulerAnglesGiveBackTheSameRotation) {
    const Quaternion q = Quat::Euler(GetParam().degrees);
    // Compares rotations, not angles, since several angle triples describe one rotation: 359 about
    // Y may come back as -1, and at a pitch of 90 yaw and roll are not unique.
    EXPECT_TRUE(Quat::Approximately(Quat::Euler(Quat::EulerAngles(q)), q));
}

INSTANTIATE_TEST_SUITE_P(Math, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{10, 20, 30}}, EulerCase{{-45, 170, 5}},
                                           EulerCase{{90, 30, 0}}, EulerCase{{0, 359, -20}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Rotation, LookRotationRotateTowardsAndSlerp) {
    const Quaternion look = Quat::LookRotation(Vec3::Right);
    EXPECT_TRUE(Near(look * Vec3::Forward, Vec3::Right));
    EXPECT_TRUE(Near(look * Vec3::Up, Vec3::Up));
    // A zero direction has no heading, so the result must be the identity.
    EXPECT_TRUE(Quat::Approximately(Quat::LookRotation(Vec3::Zero), Quat::Identity));

    const Quaternion stepped = Quat::RotateTowards(Quat::Identity, look, 30.0f);
    EXPECT_NEAR(Quat::Angle(Quat::Identity, stepped), 30.0f, 1e-2f);
    // The two rotations are 90 degrees apart, so a step of 120 must stop at the target and not
    // overshoot by 30.
    EXPECT_TRUE(Quat::Approximately(Quat::RotateTowards(Quat::Identity, look, 120.0f), look));
    EXPECT_NEAR(Quat::Angle(Quat::Identity, Quat::Slerp(Quat::Identity, look, 0.5f)), 45.0f, 1e-2f);
}

TEST(Scalars, HelpersClampAndApproach) {
    EXPECT_EQ(Mathf::Clamp01(1.7f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-3, 0, 5), 0);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    // Takes the short way across the wrap: 350 to 10 is +20, not -340.
    EXPECT_NEAR(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f, 1e-4f);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_TRUE(Near(Vec3::MoveTowards(Vec3::Zero, {10, 0, 0}, 3.0f), {3, 0, 0}));
    const Color mid = Color::Lerp(Color::Black(), Color::White(), 0.5f);
    EXPECT_EQ(mid, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

}  // namespace
}  // namespace ak::test
