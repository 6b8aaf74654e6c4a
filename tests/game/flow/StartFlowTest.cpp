/*
 * Plays the start of the game as a player would, by pressing buttons in the build's own scenes and
 * letting simulated time pass. The path runs from the agreement through the splash to the lobby,
 * then through the loading screen into the drive and back by the options panel. The helpers follow
 * that order: ToTheLobby needs the agreement on screen, Drive needs the lobby, and LeaveTheDrive
 * needs a running drive. Objects are looked up afresh by path after scene changes, since a load
 * replaces them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BusElementAssistant.h"
#include "game/flow/ConstantData.h"
#include "game/flow/LobbyManager.h"
#include "game/flow/MapManager.h"
#include "game/infra/GameTypes.h"
#include "packages/publisher/PublisherServices.h"
#include "packages/savefile/PlayerPrefs.h"
#include "packages/savefile/SaveFile.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

constexpr float DT = 1.0f / 45.0f;

// The game from its first scene, on the build's own content, pressed by its buttons.
struct StartFlow : GameFixture, ::testing::Test {
    void SetUp() override {
        RegisterGameTypes();
        // The recorded requests are shared through static calls, so they are cleared before the
        // first scene can add its own.
        PublisherServices::Clear();
        // Index 0 is the first scene of the build, the agreement.
        ASSERT_NE(SceneManager::LoadScene(0), nullptr);
        Frames(1, DT);
    }
    // Splits the path into a root name and the rest: "/Canvas/AgreeForm/Agree" looks for
    // "AgreeForm/Agree" below a root named "Canvas". The result is null if no loaded root has it.
    static GameObject* Find(const std::string& path) {
        const auto slash = path.find('/', 1);
        // For a path of one part slash is npos, and the huge count that results is cut by substr
        // at the end of the string, so "/SpawnPoint" gives "SpawnPoint".
        const std::string root = path.substr(1, slash - 1);
        for (GameObject* r : LoadedRoots()) {
            if (r->name() != root) continue;
            if (slash == std::string::npos) return r;
            // A root that lacks the child doesn't end the search, because several loaded scenes
            // may each have a root of the same name.
            if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
        }
        return nullptr;
    }
    // Refuses a button the player couldn't see: it must exist and be active along with all its
    // parents. A failed ASSERT leaves Press, but the calling test goes on.
    void Press(const std::string& path) {
        GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        object->GetComponent<Button>()->Press();
    }
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        for (const Scene* s : rt.Scenes()) {
            if (s->isLoaded()) names.push_back(s->name());
        }
        return names;
    }
    bool Shown(const std::string& path) const {
        const GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    // Counts the object itself and everything below it, active or not, so a leaf gives 1.
    static std::size_t ObjectsIn(const Transform& t) {
        std::size_t n = 1;
        for (const Transform* child : t.children()) n += ObjectsIn(*child);
        return n;
    }
    static std::size_t ObjectsInScenes() {
        std::size_t n = 0;
        for (const GameObject* root : LoadedRoots()) n += ObjectsIn(root->transform());
        return n;
    }
    // The splash lasts three seconds; the half second more leaves room for the lobby to load and
    // the splash to go.
    void ToTheLobby() {
        Press("/Canvas/AgreeForm/Agree");
        Seconds(3.5f, DT);
    }
    // One second is 45 frames at DT, enough for the loading screen, the driving core and the city
    // to follow one another.
    void Drive() {
        Press("/Canvas/Background/Drive");
        Seconds(1.0f, DT);
    }
    void LeaveTheDrive() {
        // Looked up by name, since the button's place in the hierarchy is not fixed here. It opens
        // the panel that holds LobbyButton, which Press would reject while hidden.
        Press(PathOf("OptionsButton"));
        Press("/Canvas/Options/LobbyButton");
        Seconds(1.0f, DT);
    }
    // The path of the active object of that name.
    static std::string PathOf(const std::string& name) {
        for (GameObject* root : LoadedRoots()) {
            if (const Transform* t = Named(root->transform(), name)) {
                std::string path;
                // Walks from the object up to its root and puts each name in front, which turns
                // the chain into a path that Find understands.
                for (; t; t = t->parent()) path.insert(0, "/" + t->gameObject().name());
                return path;
            }
        }
        // Nothing active has the name. The path returned makes Press fail with that name in its
        // message.
        return "/" + name;
    }
    // Searches depth first and skips an inactive object with its whole subtree, so a hidden
    // namesake is never returned. Among several active matches the first in child order wins.
    static const Transform* Named(const Transform& t, const std::string& name) {
        if (!t.gameObject().activeInHierarchy()) return nullptr;
        if (t.gameObject().name() == name) return &t;
        for (const Transform* child : t.children()) {
            if (const Transform* found = Named(*child, name)) return found;
        }
        return nullptr;
    }
};

TEST_F(StartFlow, TheAgreementShowsAtLaunchAndRefusingKeepsItThere) {
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Agreement"});
    EXPECT_TRUE(Shown("/Canvas/AgreeForm"));
    EXPECT_FALSE(Shown("/Canvas/SplashForm"));
    EXPECT_EQ(Find("/Canvas/AgreeForm/AgreeContent")->GetComponent<Text>()->text, ConstantData::AgreeString);
    Press("/Canvas/AgreeForm/Refuse");
    // Well beyond the splash's three seconds, so a refusal that had started the splash would show
    // here.
    Seconds(10.0f, DT);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Agreement"});
    EXPECT_TRUE(Shown("/Canvas/AgreeForm"));
}

TEST_F(StartFlow, AgreeingShowsTheSplashAndThreeSecondsLaterTheLobby) {
    Press("/Canvas/AgreeForm/Agree");
    Frames(1, DT);
    EXPECT_FALSE(Shown("/Canvas/AgreeForm"));
    EXPECT_TRUE(Shown("/Canvas/SplashForm"));
    // With the frame above this makes about 2.92 seconds, just short of the three; the next step
    // brings it to about 3.42.
    Seconds(2.9f, DT);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Agreement"});
    Seconds(0.5f, DT);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Home"}));  // the splash has brought it and gone
}

TEST_F(StartFlow, TheLobbyDeletesTheObsoleteStartKey) {
    // Has to be stored before the lobby loads, as it is the lobby's arrival that deletes it.
    ASSERT_TRUE(SaveFile::Default().Save(std::int32_t{1}, "START"));  // left by an old version of the game
    ToTheLobby();
    EXPECT_FALSE(SaveFile::Default().Exists("START"));
}

TEST_F(StartFlow, ACityButtonStoresTheCityAndShowsItsLabel) {
    ToTheLobby();
    // The pointer may be kept across the press because choosing a city changes the text in place
    // and loads no scene.
    const Text* label = Find("/Canvas/Background/Location")->GetComponent<Text>();
    EXPECT_EQ(label->text, "雅加达");  // none stored: Jakarta
    Press("/Canvas/Background/Cities/Semarang");
    EXPECT_EQ(PlayerPrefs::GetString(MapManager::START_CITY), "Semarang");
    EXPECT_EQ(label->text, "三宝垄");
}

struct LabelCase {
    const char* city;
    const char* label;
};

class CityLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(CityLabels, InChinese) { EXPECT_EQ(LobbyManager::CityLabel(GetParam().city), GetParam().label); }

// The lookup is exact: a city without a label and a known one in lower case both give an empty
// string.
INSTANTIATE_TEST_SUITE_P(LobbyManager, CityLabels,
                         ::testing::Values(LabelCase{"Jakarta", "雅加达"}, LabelCase{"Bandung", "万隆"},
                                           LabelCase{"Jogjakarta", "日惹"}, LabelCase{"Semarang", "三宝垄"},
                                           LabelCase{"Surabaya", ""}, LabelCase{"jakarta", ""}));

// The loading screen's bar and percentage follow the driving core's load, and the city takes the
// loading screen down once it is in.
TEST_F(StartFlow, TheLoadingScreenShowsTheLoadAndTheCityTakesItDown) {
    ToTheLobby();
    Press("/Canvas/Background/Drive");
    std::vector<std::string> shown;
    std::vector<float> fills;
    // Ticks by hand instead of calling Drive, so that no step of the progress is missed between
    // two looks.
    for (int i = 0; i < 20; ++i) {
        rt.Tick(DT);
        const GameObject* percent = Find("/Canvas/Background/Percent");
        // The percentage exists only while the loading screen is up, so frames before it arrives
        // and after it has gone are passed over.
        if (!percent) continue;
        const std::string text = percent->GetComponent<Text>()->text;
        // Keeps a value only when it differs from the last one, so the list doesn't depend on how
        // many frames a step lasts. The bar is read in the same frame as its text.
        if (shown.empty() || shown.back() != text) {
            shown.push_back(text);
            fills.push_back(Find("/Canvas/Background/Bar/Fill")->GetComponent<Image>()->fillAmount());
        }
    }
    // The progress moves in thirds: 1/3 is shown as 33.33 and 2/3 as 66.67.
    EXPECT_EQ(shown, (std::vector<std::string>{"0.00", "33.33", "66.67", "100.00"}));
    EXPECT_EQ(fills.back(), 1.0f);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Essential", "TestTown"}));
}

// No city of the build yet: the test town stands in, and its start point places the bus.
TEST_F(StartFlow, TheDriveStartsInTheStandInCityAtItsStartPoint) {
    ToTheLobby();
    Press("/Canvas/Background/Cities/Bandung");
    Drive();
    EXPECT_EQ(MapManager::StartMap(), "TerminalA");
    Vector3 start = Find("/SpawnPoint")->transform().position();
    Vector3 bus = BusElementAssistant::_Instance.Get()->transform().position();
    start.y = bus.y = 0.0f;  // it has settled on its wheels since
    EXPECT_LT(Vec3::Distance(bus, start), 0.05f);
    std::vector<std::string> switches;
    // Joins the kind and first argument of each request, in the order made, so an extra or
    // misplaced switch fails as well. The at(0) throws for a request without arguments.
    for (const auto& request : PublisherServices::Requests()) switches.push_back(request.kind + " " + request.args.at(0));
    EXPECT_EQ(switches, (std::vector<std::string>{"loading-panel false", "log-canvas false"}));
}

// A checkpoint passed keeps the drive: the options panel's tow brings the bus back to it, and
// the next drive resumes there instead of at the city's start point.
TEST_F(StartFlow, TheTowAndTheNextDriveGoBackToTheCheckpointPassed) {
    ToTheLobby();
    Drive();
    // Copied by value, so it can still be compared after this drive's scenes have been unloaded.
    const Vector3 checkpoint = Find("/Checkpoints/CheckPoint-01")->transform().position();
    const Quaternion north = BusElementAssistant::_Instance.Get()->transform().rotation();
    // Puts the bus right on the checkpoint; the five frames that follow let the game notice the
    // passing and save it.
    BusElementAssistant::SpawnBus(checkpoint, north);
    Frames(5, DT);
    // 150 units further on, far outside the half unit that near allows, so a tow that did nothing
    // would be caught.
    BusElementAssistant::SpawnBus(checkpoint + Vector3(0.0f, 0.0f, 150.0f), north);
    Frames(5, DT);
    Press(PathOf("OptionsButton"));
    Press("/Canvas/Options/TowButton");
    // Compares on the ground plane, since the height changes as the bus settles. The bus is
    // fetched on every call because the second drive has a new one.
    const auto near = [&](const Vector3& at) {
        Vector3 bus = BusElementAssistant::_Instance.Get()->transform().position();
        bus.y = 0.0f;
        return Vec3::Distance(bus, Vector3(at.x, 0.0f, at.z)) < 0.5f;
    };
    EXPECT_TRUE(near(checkpoint)) << "towed";
    Press("/Canvas/Options/LobbyButton");
    Seconds(1.0f, DT);
    Drive();
    EXPECT_TRUE(near(checkpoint)) << "resumed";
    // Rules out a false pass: the resumed position must be the checkpoint and not the city's start
    // point.
    EXPECT_FALSE(near(Find("/SpawnPoint")->transform().position()));
}

// Each return to the lobby finds the same scenes with the same objects, however many drives.
TEST_F(StartFlow, DrivingAgainAndAgainLeaksNoObjectsOrScenes) {
    ToTheLobby();
    // The first visit is the baseline that all three returns are measured against.
    const std::size_t lobby = ObjectsInScenes();
    std::vector<std::size_t> drive, live;
    for (int i = 0; i < 3; ++i) {
        Drive();
        EXPECT_EQ(Loaded(), (std::vector<std::string>{"Essential", "TestTown"}));
        drive.push_back(ObjectsInScenes());
        LeaveTheDrive();
        EXPECT_EQ(Loaded(), std::vector<std::string>{"Home"});
        EXPECT_EQ(ObjectsInScenes(), lobby);
        // Counts what the registry holds alive, which takes in objects outside the scenes that
        // ObjectsInScenes can't see.
        live.push_back(rt.registry().LiveCount());
    }
    EXPECT_EQ(drive[1], drive[0]);
    EXPECT_EQ(drive[2], drive[0]);
    EXPECT_EQ(live[2], live[1]);  // the first drive read the templates in, which stay
}

}  // namespace
}  // namespace ak::test
