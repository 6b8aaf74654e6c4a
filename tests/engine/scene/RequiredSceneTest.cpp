/*
 * Checks that loading a scene also loads the scenes its file lists under "requires", before it and
 * without a second copy on an additive load. The fixture writes a few small scene files, the tests
 * load one through SceneManager, and the result is read from the list of loaded scenes and from
 * the order of entries in Journal(). Bad lists and circles must load nothing and leave a reason in
 * the log.
 */
#include "engine/core/Scene.h"
#include "tests/engine/scene/SceneFixture.h"

namespace ak::test {
namespace {

// "City" requires "Core"; "Loop" and "Back" require each other.
class RequiredScene : public SceneFixture {
protected:
    RequiredScene() {
        WriteScene("Core", R"({"objects": [{"name": "Core", "components": [{"type": "Probe"}]}]})");
        WriteScene("Other", R"({"objects": [{"name": "Other"}]})");
        WriteScene("City", R"({"requires": ["Core"], "objects": [{"name": "City", "components": [{"type": "Probe"}]}]})");
        WriteScene("Loop", R"({"requires": ["Back"], "objects": [{"name": "Loop"}]})");
        WriteScene("Back", R"({"requires": ["Loop"], "objects": [{"name": "Back"}]})");
    }
    // Names in the order of runtime_.Scenes(), leaving out scenes that are listed but not loaded;
    // the tests compare this order too.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        for (const Scene* s : runtime_.Scenes()) {
            if (s->isLoaded()) names.push_back(s->name());
        }
        return names;
    }
};

struct RequiredCase {
    const char* name;
    const char* before;  // loaded additively first, or null
    LoadSceneMode mode;
    // "Untitled" is the scene present before any load, so it shows up in the additive cases and is
    // gone after a single one.
    std::vector<std::string> loaded;
    // False only where Core was already there and the load is additive; a single load builds Core
    // anew even then.
    bool coreMade;  // the required scene built by this load
};

class RequiredLoads : public RequiredScene, public ::testing::WithParamInterface<RequiredCase> {};

// A required scene comes first, and every component of it is enabled before the city's are made.
TEST_P(RequiredLoads, BringInWhatTheCityNeedsFirst) {
    if (GetParam().before) {
        ASSERT_NE(SceneManager::LoadScene(GetParam().before, LoadSceneMode::Additive), nullptr);
    }
    // Loading Core beforehand journals its own create and enable; without this they would pass for
    // entries of the load under test.
    Journal().clear();
    Scene* city = SceneManager::LoadScene("City", GetParam().mode);
    ASSERT_NE(city, nullptr) << LogText();
    EXPECT_EQ(city->name(), "City");
    runtime_.Tick(0.02f);
    EXPECT_EQ(Loaded(), GetParam().loaded);
    std::vector<std::string> made{"City:create", "City:enable"};
    if (GetParam().coreMade) made.insert(made.begin(), {"Core:create", "Core:enable"});
    EXPECT_EQ(Journal(), made);
}

INSTANTIATE_TEST_SUITE_P(
    SceneManager, RequiredLoads,
    ::testing::Values(RequiredCase{"SingleReplacesEverySceneWithTheRequiredOnes", "Other", LoadSceneMode::Single, {"Core", "City"}, true},
                      RequiredCase{"AdditiveKeepsTheLoadedOnes", "Other", LoadSceneMode::Additive, {"Untitled", "Other", "Core", "City"}, true},
                      RequiredCase{"AdditiveLoadsNoSecondCopy", "Core", LoadSceneMode::Additive, {"Untitled", "Core", "City"}, false},
                      RequiredCase{"SingleLoadsThemAfresh", "Core", LoadSceneMode::Single, {"Core", "City"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequiredScene, AnAsynchronousLoadBringsThemInToo) {
    const auto op = SceneManager::LoadSceneAsync("City", LoadSceneMode::Additive);
    // At most five ticks, so a load that never finishes fails the check below instead of hanging
    // the test.
    for (int i = 0; i < 5 && !op->IsDone(); ++i) runtime_.Tick(0.02f);
    ASSERT_TRUE(op->Succeeded()) << LogText();
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Untitled", "Core", "City"}));
}

struct BadCase {
    const char* name;
    const char* file;     // the text of scene "Bad"
    const char* message;  // a line of the log
};

class RequiredErrors : public RequiredScene, public ::testing::WithParamInterface<BadCase> {};

TEST_P(RequiredErrors, LoadNothingAndSayWhy) {
    WriteScene("Bad", GetParam().file);
    EXPECT_EQ(SceneManager::LoadScene("Bad", LoadSceneMode::Additive), nullptr);
    // For ACycle the chain is Bad, Loop, Back, Loop, and the log names Loop, the scene met twice,
    // not Bad. None of the scenes on the way stays loaded.
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Untitled"});
    EXPECT_NE(LogText().find(GetParam().message), std::string::npos) << LogText();
}

INSTANTIATE_TEST_SUITE_P(
    SceneManager, RequiredErrors,
    ::testing::Values(BadCase{"NotAList", R"({"requires": "Core", "objects": []})", "/requires: expected an array of scene names"},
                      BadCase{"NotANAme", R"({"requires": [3], "objects": []})", "/requires/0: expected a string"},
                      BadCase{"NoSuchScene", R"({"requires": ["Nowhere"], "objects": []})", "no scene file for 'Nowhere'"},
                      BadCase{"ACycle", R"({"requires": ["Loop"], "objects": []})", "scene 'Loop' requires itself"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
