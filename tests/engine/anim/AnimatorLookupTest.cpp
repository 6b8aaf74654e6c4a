// The animator keeps its lookup of the controller's components; it must still see the pieces
// that code adds or removes after the animator ran.

#include <gtest/gtest.h>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace ak::test {
namespace {

constexpr float DT = 0.1f;

AnimatorState& AddState(GameObject& o, const char* name, bool isDefault = false) {
    auto& s = o.AddComponent<AnimatorState>();
    s.stateName = name;
    s.length = 1.0f;
    s.isDefault = isDefault;
    return s;
}

TEST(AnimatorLookup, PiecesAddedOrRemovedAfterTheAnimatorRanAreSeen) {
    Runtime rt;
    const LogCapture log;
    GameObject& o = GameObject::Create("Figure");
    Animator& animator = o.AddComponent<Animator>();
    AddState(o, "Idle", true);
    // This tick makes the animator run once with Idle as its only state, so what follows is added
    // after its lookup was first needed.
    rt.Tick(DT);
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Play comes right after the state is added, with no tick between, so the lookup must notice
    // the new piece on the call itself.
    AddState(o, "Wave");
    animator.Play("Wave");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Wave"));

    auto& back = o.AddComponent<AnimatorTransition>();
    back.from = "Wave";
    back.to = "Idle";
    // Twelve ticks are 1.2 s, past the 1.0 s of Wave, so its pass ends and the transition, which
    // has no parameter, leads back to Idle.
    for (int i = 0; i < 12; ++i) rt.Tick(DT);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Index 1 is Wave, since Idle was added first.
    Destroy(*o.GetComponents<AnimatorState>()[1]);
    rt.Tick(DT);
    animator.Play("Wave");
    // Wave can no longer be found, so playing it leaves Idle current; a stale lookup would still
    // enter it.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
}  // namespace ak::test
