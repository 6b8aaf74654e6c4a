/*
 * Tests loading and unloading scenes by name, build index and file path, both directly and as
 * operations spread over frames. The test class writes two scenes, A and B, with a build list, and
 * collects the names that OnSceneLoaded reports. A direct load is finished when the call returns,
 * while an accepted asynchronous request moves forward only as the runtime ticks, so those tests
 * tick before checking the result. The runtime starts with a scene named Untitled, which additive
 * loads keep and a single load replaces.
 */
#include "engine/core/Scene.h"
#include "tests/engine/scene/SceneFixture.h"

namespace ak::test {
namespace {

constexpr float DT = 1.0f / 45.0f;

class SceneManagerTest : public SceneFixture {
protected:
    // The raw string pieces close around the name, so scene A holds a root object "A" with a Probe
    // and a child "Kid". The order in build.json gives A index 0 and B index 1.
    SceneManagerTest() {
        for (const char* name : {"A", "B"}) {
            WriteScene(name, std::string(R"({"objects": [{"name": ")") + name +
                                 R"(", "components": [{"type": "Probe"}], "children": [{"name": "Kid"}]}]})");
        }
        Write("build.json", R"({"scenes": ["A", "B"]})");
        loaded_ = SceneManager::OnSceneLoaded.Add([this](Scene& s) { loads.push_back(s.name()); });
    }
    // The event belongs to SceneManager and the handler captures this, so a handler left in place
    // would be called on a destroyed test object by the next test's loads.
    ~SceneManagerTest() override { SceneManager::OnSceneLoaded.Remove(loaded_); }

    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (const Scene* s : runtime_.Scenes()) names.push_back(s->name());
        return names;
    }

    std::vector<std::string> loads;

private:
    EventToken loaded_;
};

// Additive loads append to the scene list in call order and leave the active scene as it was.
TEST_F(SceneManagerTest, AdditiveLoadsThenUnloadKeepsTheOther) {
    Scene* a = SceneManager::LoadScene("A", LoadSceneMode::Additive);
    Scene* b = SceneManager::LoadScene("B", LoadSceneMode::Additive);
    ASSERT_TRUE(a && b);
    // A Ref reads null once its object is destroyed, so it can still be asked after the unload,
    // when a plain pointer would dangle.
    const Ref<GameObject> aRoot = a->rootObjects().front();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "A", "B"}));
    EXPECT_EQ(runtime_.ActiveScene().name(), "Untitled");
    EXPECT_EQ(aRoot.Get()->transform().GetChild(0).gameObject().scene(), a);

    const auto unload = SceneManager::UnloadSceneAsync("A");
    runtime_.Tick(DT);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(aRoot.Get(), nullptr);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "B"}));
    // Unloading adds no entry here: the list still holds just the two loads.
    EXPECT_EQ(loads, (std::vector<std::string>{"A", "B"}));
}

// A single load makes the new scene active by the time it returns. Of the two objects made by
// code, the one handed to KeepAcrossLoads moves to a scene of its own, which the runtime's scene
// list leaves out, and the other is destroyed.
TEST_F(SceneManagerTest, SingleLoadReplacesAllButKeepAcrossLoads) {
    SceneManager::LoadScene("A", LoadSceneMode::Additive);
    GameObject& kept = GameObject::Create("Kept");
    runtime_.KeepAcrossLoads(kept);
    const Ref<GameObject> byCode = GameObject::Create("ByCode");

    Scene* b = SceneManager::LoadScene("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(&runtime_.ActiveScene(), b);
    runtime_.Tick(DT);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(byCode.Get(), nullptr);
    EXPECT_EQ(kept.scene(), &runtime_.KeepAcrossLoadsScene());
    // B was loaded by name, yet it still reports its place in the build list.
    EXPECT_EQ(b->buildIndex(), 1);
}

// A second load of the same file is neither refused nor merged, so names in the scene list need
// not be unique.
TEST_F(SceneManagerTest, LoadingTwiceAdditivelyGivesTwoCopies) {
    SceneManager::LoadScene("A", LoadSceneMode::Additive);
    SceneManager::LoadScene("A", LoadSceneMode::Additive);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "A", "A"}));
    EXPECT_EQ(loads.size(), 2u);
}

// One request that has to fail. The callable returns true when the request reports failure, and
// message is a fragment to look for in the log.
struct Missing {
    const char* name;
    std::function<bool()> requestFails;
    const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const Missing& c, std::ostream* os) { *os << c.name; }

class SceneManagerMissing : public SceneManagerTest, public ::testing::WithParamInterface<Missing> {};

TEST_P(SceneManagerMissing, FailsWithALogLineAndChangesNothing) {
    SceneManager::LoadScene("A");
    // Counted after A is loaded, so an object created for the failed request and left behind would
    // show as a difference.
    const std::size_t objects = runtime_.registry().LiveCount();
    EXPECT_TRUE(GetParam().requestFails());
    EXPECT_TRUE(log_.Contains(GetParam().message)) << LogText();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(runtime_.registry().LiveCount(), objects);
}

// Index 2 is the first one past a list of two scenes. "../scenes/A", joined to the scenes folder,
// would lead back to a file that exists, and must still be refused. The last lambda turns the case
// names into test names, so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Requests, SceneManagerMissing,
    ::testing::Values(
        Missing{"UnknownName", [] { return !SceneManager::LoadScene("Ghost"); }, "LoadScene: no scene file for 'Ghost'"},
        Missing{"NameOutsideTheFolder", [] { return !SceneManager::LoadScene("../scenes/A"); },
                "no scene file for '../scenes/A'"},
        Missing{"BuildIndexOutOfRange", [] { return !SceneManager::LoadScene(2); },
                "no scene at build index 2; the build list has 2"},
        Missing{"FileThatIsNotThere", [] { return !SceneManager::LoadSceneFile("/nowhere/Ghost.json"); },
                "LoadSceneFile: no scene file for 'Ghost' (looked for /nowhere/Ghost.json)"},
        Missing{"AsyncUnknownName",
                [] {
                    // The operation comes back already finished and failed, without a tick.
                    const auto op = SceneManager::LoadSceneAsync("Ghost", LoadSceneMode::Additive);
                    return op->IsDone() && !op->Succeeded();
                },
                "LoadSceneAsync: no scene file for 'Ghost'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndCompletesOnce) {
    const auto op = SceneManager::LoadSceneAsync(0, LoadSceneMode::Additive);
    int completions = 0;
    op->OnCompleted([&](SceneOperation&) { ++completions; });
    std::vector<float> progress{op->Progress()};
    while (!op->IsDone()) {
        // The scene must stay out of the runtime until the operation is done, so no frame can see
        // it half loaded.
        EXPECT_EQ(runtime_.FindScene("A"), nullptr);
        runtime_.Tick(DT);
        progress.push_back(op->Progress());
    }
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    // The list starts with one reading and gains one per tick, so more than two entries means that
    // the load took at least two ticks.
    EXPECT_GT(progress.size(), 2u) << "spread over frames";
    ASSERT_NE(op->scene(), nullptr);
    EXPECT_EQ(op->scene()->name(), "A");
    runtime_.Tick(DT);
    // Added after completion, so it has to be called from within OnCompleted itself. The total of
    // 2 also shows that the extra tick did not run the first callback again.
    op->OnCompleted([&](SceneOperation&) { ++completions; });
    EXPECT_EQ(completions, 2) << "once each, the late one at once";
    EXPECT_EQ(loads, (std::vector<std::string>{"A"}));
}

TEST_F(SceneManagerTest, AsyncLoadWithABadFileChangesNothing) {
    // This text is valid JSON, but it names a component type that is not registered. The load uses
    // the default mode, which would replace A, so A staying in place shows that a failed load
    // removes nothing.
    WriteScene("Bad", R"({"objects": [{"components": [{"type": "Nope"}]}]})");
    SceneManager::LoadScene("A");
    const auto op = SceneManager::LoadSceneAsync("Bad");
    for (int i = 0; i < 4; ++i) runtime_.Tick(DT);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(loads == std::vector<std::string>{"A"});
}

// A is not loaded yet when its unload is requested, so the unload can succeed only by waiting for
// the load queued before it.
TEST_F(SceneManagerTest, OperationsRunInRequestOrder) {
    SceneManager::LoadSceneAsync("A", LoadSceneMode::Additive);
    const auto unload = SceneManager::UnloadSceneAsync("A");
    SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    for (int i = 0; i < 8; ++i) runtime_.Tick(DT);
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "B"}));
}

// Loads a scene from a routine and notes what it sees once the wait is over.
class Loader : public Component {
public:
    bool resumed = false;
    bool sawScene = false;

    // Both notes are taken in the same step after the wait, so sawScene tells whether B was in the
    // runtime at the moment the routine went on.
    Routine LoadAndWait() {
        co_await SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
        resumed = true;
        sawScene = Runtime::Current().FindScene("B") != nullptr;
    }

protected:
    void Start() override { StartRoutine(LoadAndWait()); }
};

TEST_F(SceneManagerTest, ARoutineAwaitingALoadResumesAfterIt) {
    Loader& loader = GameObject::Create("Loader").AddComponent<Loader>();
    // One tick is too few for the wait to end; the five that follow must be enough.
    runtime_.Tick(DT);
    EXPECT_FALSE(loader.resumed);
    for (int i = 0; i < 5; ++i) runtime_.Tick(DT);
    EXPECT_TRUE(loader.resumed);
    EXPECT_TRUE(loader.sawScene);
}

}  // namespace
}  // namespace ak::test
