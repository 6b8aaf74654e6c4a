/*
 * Loads the TestTown scene and checks what the bus in it shows, from livery, rims and bumpers to
 * door leaf, wheel models and conductor. Tests of saved choices write them to SaveStoreManager
 * first; Load then finds the bus and runs two frames in which it dresses itself. Part and
 * MaterialOf look objects up by their path below the bus, so they need the pointer that Load sets.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameTypes.h"
#include "game/save/SaveStoreManager.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// The test town as the game loads it: the bus's look is set up by the bus itself.
struct TestTownLook : GameFixture, ::testing::Test {
    GameObject* bus = nullptr;

    // The ASSERT macros leave a function with a plain return, so this one has to stay void. Each
    // call searches the loaded roots again, which lets a test load the town more than once.
    void Load() {
        RegisterGameTypes();
        ASSERT_NE(SceneManager::LoadScene("TestTown"), nullptr);
        for (GameObject* root : LoadedRoots()) {
            if (root->name() == "Bus") bus = root;
        }
        ASSERT_NE(bus, nullptr);
        Frames(2);
    }
    Transform& Part(const char* path) {
        Transform* t = bus->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
    const Material& MaterialOf(const char* path, std::size_t slot) {
        return *Part(path).gameObject().GetComponent<MeshRenderer>()->sharedMaterials.at(slot);
    }
};

TEST_F(TestTownLook, TheSavedLiveryRimAndBumpersDressTheBus) {
    // The choices must be stored before Load, because the bus dresses during its first frames.
    // Livery 7 becomes Livery07, front bumper 2 the mesh BumperFrontC, and -1 leaves the rear
    // bumper switched off.
    SaveStoreManager::Livery(7);
    SaveStoreManager::Velg(5);
    SaveStoreManager::FRONT_BUMPER(2);
    SaveStoreManager::REAR_BUMPER(-1);
    Load();
    EXPECT_EQ(MaterialOf("BodySHD", 0).mainTexture(), "Livery07") << "livery on the body";
    EXPECT_EQ(MaterialOf("BodySHD", 1).mainTexture(), "Livery07") << "and on its glass";
    EXPECT_EQ(MaterialOf("Door/Leaf", 0).mainTexture(), "Livery07") << "the door leaf shares the body's livery";
    EXPECT_EQ(MaterialOf("WheelFLModel", 1).mainTextureOffset(), Vector2(0.25f, 0.5f)) << "rim page 5";
    const Mesh& front = Part("FrontBumper").gameObject().GetComponent<MeshFilter>()->mesh;
    EXPECT_EQ(front.name(), "BumperFrontC");
    EXPECT_NE(MeshLibrary::Current().Data(front.name()), nullptr) << "a built bumper, not a box";
    EXPECT_FALSE(Part("RearBumper").gameObject().activeSelf()) << "no rear bumper chosen";
}

TEST_F(TestTownLook, TheChosenBodyIsTheOneShown) {
    for (const bool doubleDecker : {false, true}) {
        SCOPED_TRACE(doubleDecker ? "double-decker" : "high-deck");
        SaveStoreManager::IsSDD(doubleDecker);
        Load();
        EXPECT_EQ(Part("BodySHD").gameObject().activeInHierarchy(), !doubleDecker);
        EXPECT_EQ(Part("BodyDD").gameObject().activeInHierarchy(), doubleDecker);
        // Checked in both passes, so the double-decker's mesh must be in place even while its
        // object is hidden.
        EXPECT_EQ(Part("BodyDD").gameObject().GetComponent<MeshFilter>()->mesh.name(), "BusDD");
    }
}

TEST_F(TestTownLook, TheDoorLeafSwingsOpenWithTheDoorAndBackWhenItCloses) {
    Load();
    Transform& leaf = Part("Door/Leaf");
    // A copy taken before the door moves, so that both later angles are measured from the closed
    // pose.
    const Quaternion closed = leaf.localRotation();
    BusElementAssistant::ToggleDoor();
    Seconds(1.5f);
    EXPECT_NEAR(Quat::Angle(leaf.localRotation(), closed), 85.0f, 1.0f);
    // The angle above has no sign, so this check tells outwards from inwards: for an unturned bus
    // at x = 0 the leaf must lie left of -1.3 + 0.5 = -0.8.
    EXPECT_LT(leaf.position().x, bus->transform().TransformPoint({-1.3f, 0, 0}).x + 0.5f) << "it swings outwards";
    BusElementAssistant::ToggleDoor();
    Seconds(1.5f);
    EXPECT_NEAR(Quat::Angle(leaf.localRotation(), closed), 0.0f, 1.0f);
}

TEST_F(TestTownLook, TheWheelModelsSitOnTheirCollidersAndSteerWithThem) {
    Load();
    auto* vehicle = bus->GetComponent<VehicleController>();
    vehicle->aiController = true;  // the test holds the wheel
    vehicle->steerInput = 1.0f;
    Seconds(1.0f);
    const WheelCollider* wheel = Part("WheelFL").gameObject().GetComponent<WheelCollider>();
    Vector3 at;
    Quaternion turn;
    wheel->GetWorldPose(at, turn);
    Transform& model = Part("WheelFLModel");
    EXPECT_TRUE(Vec3::Approximately(model.position(), at, 1e-3f));
    EXPECT_GT(wheel->steerAngle(), 5.0f);
    // Rolling spins the wheel about this axis and leaves its direction alone, so the angle to the
    // bus's right shows the steering and not the spin.
    const Vector3 axle = model.rotation() * Vec3::Right;
    EXPECT_GT(Vec3::Angle(axle, bus->transform().right()), 5.0f) << "the front wheel model turns with the steering";
}

TEST_F(TestTownLook, TheConductorStandsOnLimbsThatHisAnimatorPoses) {
    Load();
    Transform& legL = Part("Kernek/Hips/LegL");
    Transform& legR = Part("Kernek/Hips/LegR");
    Frames(10);
    EXPECT_TRUE(Quat::Approximately(legL.localRotation(), legR.localRotation())) << "standing: legs together";
    EXPECT_GT(Part("Kernek/Hips").position().y, bus->transform().TransformPoint({0, 1.5f, 0}).y) << "hips above the floor";
}

}  // namespace
}  // namespace ak::test
