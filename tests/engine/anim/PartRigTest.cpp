/*
 * Ticks a runtime with a part rig on a figure and checks how the named child objects are posed by
 * the playing animator state. The fixture keeps animator, states and rig on one root; a test hangs
 * parts below it, plays a state, lets frames pass and reads the parts' local rotations and
 * positions. The door test parses its own rig text before it adds the rig that names it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/PartRig.h"
#include "engine/anim/RigLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace ak::test {
namespace {

constexpr float DT = 0.05f;

// A figure whose animator and rig sit on the root, with part objects below it.
class RigFixture : public ::testing::Test {
protected:
    // Declared first because members initialise in order, so the runtime exists before Create
    // makes the figure. The figure and animator are references and are not owned by the fixture.
    Runtime rt;
    GameObject& figure = GameObject::Create("figure");
    Animator& animator = figure.AddComponent<Animator>();

    Transform& AddPart(const std::string& name, Transform& parent, const Vector3& at) {
        GameObject& part = GameObject::Create(name);
        part.transform().SetParent(&parent, false);
        part.transform().SetLocalPosition(at);
        return part.transform();
    }
    // Only a state called "Door" reads its speed from the "speed" parameter; the others get an
    // empty parameter name.
    void AddState(const std::string& name, float length, bool loop, bool isDefault = false) {
        auto& s = figure.AddComponent<AnimatorState>();
        s.stateName = name;
        s.length = length;
        s.loop = loop;
        s.isDefault = isDefault;
        s.speedParameter = name == "Door" ? "speed" : "";
    }
    void Rig(const std::string& name) { figure.AddComponent<PartRig>().rig = name; }
    void Run(float seconds) {
        // The small slack absorbs rounding in the summed t: 0.2 s gives four ticks, where an exact
        // comparison could add a fifth.
        for (float t = 0; t < seconds - 1e-4f; t += DT) rt.Tick(DT);
    }
};

TEST_F(RigFixture, TheDoorLeafFollowsTheDoorStateBothWays) {
    ASSERT_TRUE(RigLibrary::Current().Parse(
        R"({"rigs": [{"name": "Door", "states": {"Door": {"Leaf": {"sweep": [0, -90, 0], "slide": [-0.1, 0, 0]}}}}]})",
        "rigs.json"));
    Transform& leaf = AddPart("Leaf", AddPart("Hinge", figure.transform(), {0, 0, 0}), {0.5f, 0, 0});
    AddState("Door", 1.0f, false);
    Rig("Door");
    Run(0.2f);
    EXPECT_TRUE(Quat::Approximately(leaf.localRotation(), Quat::Identity)) << "closed until the door plays";
    animator.SetFloat("speed", 1);
    animator.Play("Door", 0, 0);
    // Longer than the 1 s state, which does not loop, so the leaf must hold the end pose once the
    // state has run out.
    Run(1.2f);
    EXPECT_TRUE(Quat::Approximately(leaf.localRotation(), Quat::Euler(0, -90, 0)));
    // The slide is added to the place the part was given: 0.5 - 0.1 = 0.4.
    EXPECT_TRUE(Vec3::Approximately(leaf.localPosition(), {0.4f, 0, 0}));
    animator.SetFloat("speed", -1);
    // With a speed of -1 the state starts at its end, 1, and runs back towards 0.
    animator.Play("Door", 0, 1);
    Run(0.5f);
    const float half = Quat::Angle(leaf.localRotation(), Quat::Identity);
    // Half of the second has run back, so an even sweep would stand near 45 degrees; the wide
    // bounds also accept an uneven one.
    EXPECT_GT(half, 20.0f);
    EXPECT_LT(half, 70.0f);
    Run(1.0f);
    EXPECT_TRUE(Quat::Approximately(leaf.localRotation(), Quat::Identity)) << "closed again";
    EXPECT_TRUE(Vec3::Approximately(leaf.localPosition(), {0.5f, 0, 0}));
}

// The passengers' rig from content poses the limbs of each named state differently.
TEST_F(RigFixture, TheHumanRigPosesEachPassengerStateDifferently) {
    const char* PARTS[] = {"Hips", "Body", "Head", "ArmL", "ArmR", "LegL", "LegR", "ShinL", "ShinR"};
    std::map<std::string, Transform*> parts;
    Transform& hips = AddPart("Hips", figure.transform(), {0, 0.9f, 0});
    parts["Hips"] = &hips;
    for (const char* name : PARTS) {
        // The hips already exist as the parent of all the other parts, so a second one must not be
        // made.
        if (std::string(name) != "Hips") parts[name] = &AddPart(name, hips, {0, 0.1f, 0});
    }
    for (const char* state : {"Idle", "Walk", "Climb", "Sit", "Phone"}) AddState(state, 1.0f, true, std::string(state) == "Idle");
    Rig("Human");
    std::map<std::string, std::string> seen;  // pose signature → state
    for (const char* state : {"Idle", "Walk", "Climb", "Sit"}) {
        animator.Play(state, 0, 0.25f);
        rt.Tick(DT);
        std::string signature;
        for (const char* name : PARTS) {
            const Vector3 e = parts[name]->localEulerAngles(), p = parts[name]->localPosition();
            // Rounds to whole degrees and hundredths of a unit, so a height of 0.9 is written as
            // 90. Turns about y and shifts along x or z are left out; states that differ only in
            // those would count as the same pose.
            signature += std::to_string(std::lround(e.x)) + "," + std::to_string(std::lround(e.z)) + "," +
                         std::to_string(std::lround(p.y * 100)) + ";";
        }
        EXPECT_EQ(seen.count(signature), 0u) << state << " poses as " << seen[signature] << " does";
        seen[signature] = state;
    }
    // Walking swings the legs against each other through the pass.
    animator.Play("Walk", 0, 0.25f);
    rt.Tick(DT);
    const float left = Quat::Angle(parts["LegL"]->localRotation(), Quat::Identity);
    // The angle tells how far the leg has turned but not which way, so the next check compares it
    // with the other leg.
    EXPECT_GT(left, 10.0f);
    EXPECT_FALSE(Quat::Approximately(parts["LegL"]->localRotation(), parts["LegR"]->localRotation()));
}

TEST_F(RigFixture, AnUnknownRigLeavesTheFigureAndSaysSoOnce) {
    // Capturing starts before the rig is added, so a message from any point of its life is
    // counted. Ten frames pass, and still only one may be logged.
    LogCapture log;
    Transform& leg = AddPart("LegL", figure.transform(), {0, 0.5f, 0});
    AddState("Walk", 1.0f, true, true);
    Rig("Nobody");
    Run(0.5f);
    EXPECT_TRUE(Vec3::Approximately(leg.localPosition(), {0, 0.5f, 0}));
    EXPECT_EQ(log.Count("no rig 'Nobody'"), 1);
}

}  // namespace
}  // namespace ak::test
