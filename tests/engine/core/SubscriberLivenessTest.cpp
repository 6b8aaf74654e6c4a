/*
 * Checks that event and action list subscriptions work for a component whose address differs from
 * that of its Object base, and go quiet once it is destroyed. The same handler is added to both,
 * so one live round leaves two journal entries and a round after destruction leaves none.
 */
#include <gtest/gtest.h>

#include "engine/core/ActionList.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/Recorder.h"

namespace ak::test {
namespace {

// A component whose first base is another polymorphic class: the component sits at another
// address than the object the runtime knows.
struct Observer {
    virtual ~Observer() = default;
    virtual void Seen() {}
};

class ObservingRecorder : public Observer, public Recorder {
public:
    static void Describe(TypeInfo<ObservingRecorder>& t) { t.Base<Recorder>(); }
    void Hear() { Note("hear"); }
};

TEST(SubscriberLiveness, AComponentWithAnotherPolymorphicBaseFirstIsCalledUntilDestroyed) {
    Runtime rt;
    // Set by hand because AddRecorder creates a plain Recorder; the constructor picks the label up
    // from here.
    NextLabel() = "m";
    ObservingRecorder& r = GameObject::Create("o").AddComponent<ObservingRecorder>();
    // Guards the premise: if a change to the bases made both addresses equal, the rest would no
    // longer test the conversion between them.
    ASSERT_NE(static_cast<void*>(&r), static_cast<void*>(static_cast<Object*>(&r)));
    Event<> event;
    event.Add(&r, &ObservingRecorder::Hear);
    ActionList<> list;
    list.AddListener(&r, &ObservingRecorder::Hear);
    Journal().clear();
    event.Raise();
    list.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"m:hear", "m:hear"}));

    Destroy(r.gameObject());
    rt.Tick(0.02f);
    // Cleared after the tick, so entries written during destruction, such as "m:destroy", are not
    // taken for handler calls.
    Journal().clear();
    event.Raise();
    list.Invoke();
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace ak::test
