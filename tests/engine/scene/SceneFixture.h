/*
 * Gives scene tests a content folder on disk, a live runtime and a capture of the log. A test
 * writes JSON files into the folder, loads them through the scene manager, then inspects the
 * objects, the log or the journal. Probe components add their create and enable callbacks to that
 * journal, which is shared by the whole process, so the fixture empties it before the test body
 * runs. The folder lasts as long as the fixture object, whose destructor deletes it.
 */
#pragma once
// A fresh runtime whose scene manager reads a content folder of the test's own small files, and
// the component types those files use.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneManager.h"

namespace ak::test {

// Lifecycle callbacks of every Probe as "<object>:<callback>".
inline std::vector<std::string>& Journal() {
    // The local static of an inline function is one object for the whole program, so source files
    // that include this header share the same list.
    static std::vector<std::string> journal;
    return journal;
}

enum class Mode : std::uint8_t { Off, Slow, Fast };

struct Opaque {
    int x = 0;
};

// One serialized field of every value kind, and operations for bindings.
class Probe : public Component {
public:
    bool flag = false;
    int count = 0;
    Mode mode = Mode::Off;
    std::uint8_t small = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string label;
    Vector2 v2{0.0f};
    Vector3 v3{0.0f};
    Vector4 v4{0.0f};
    Quaternion turn = Quat::Identity;
    Color tint;
    Ref<GameObject> object;
    Ref<Probe> peer;
    std::vector<int> numbers;
    std::vector<Ref<Probe>> peers;
    ActionList<> onFire;
    ActionList<int> onCount;
    Opaque opaque;
    // Run-time state, not serialized: a clone starts at the default.
    int runtimeOnly = 0;
    // Fire and SetCount leave these two as evidence that a binding really called them; lastCount
    // keeps the latest argument, not a sum.
    int fired = 0;
    int lastCount = 0;

    // Ties each quoted name to a member, so a new serialized field needs a line here as well as
    // its declaration. Fire and SetCount are registered by name so that a binding can refer to
    // them without knowing the C++ type.
    static void Describe(TypeInfo<Probe>& t) {
        t.Field("flag", &Probe::flag)
            .Field("count", &Probe::count)
            .Field("mode", &Probe::mode)
            .Field("small", &Probe::small)
            .Field("ratio", &Probe::ratio)
            .Field("precise", &Probe::precise)
            .Field("label", &Probe::label)
            .Field("v2", &Probe::v2)
            .Field("v3", &Probe::v3)
            .Field("v4", &Probe::v4)
            .Field("turn", &Probe::turn)
            .Field("tint", &Probe::tint)
            .Field("object", &Probe::object)
            .Field("peer", &Probe::peer)
            .Field("numbers", &Probe::numbers)
            .Field("peers", &Probe::peers)
            .Field("onFire", &Probe::onFire)
            .Field("onCount", &Probe::onCount)
            .Field("opaque", &Probe::opaque)
            .Operation("Fire", &Probe::Fire)
            .Operation("SetCount", &Probe::SetCount);
    }
    void Fire() { ++fired; }
    void SetCount(int n) { lastCount = n; }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }

private:
    // An entry is built from the object's name at the moment of the callback, for example
    // "Kid:create".
    void Note(const char* what) { Journal().push_back(gameObject().name() + ":" + what); }
};

// A second type, for references that name a component type.
class Marker : public Component {};

class SceneFixture : public ::testing::Test {
protected:
    // The body runs after the members at the end of the class are built, so the runtime already
    // exists when the types are registered and the content root is set. Clearing the journal drops
    // entries left by an earlier test in the same process.
    SceneFixture() {
        TypeRegistry::Register<Probe>();
        TypeRegistry::Register<Marker>();
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "templates");
        SceneManager::SetContentRoot(root_);
        Journal().clear();
    }
    ~SceneFixture() override { std::filesystem::remove_all(root_); }

    void WriteScene(const std::string& name, const std::string& text) { Write("scenes/" + name + ".json", text); }
    void WriteTemplate(const std::string& name, const std::string& text) { Write("templates/" + name + ".json", text); }
    // An ofstream does not create missing directories, so the parent folders come first. Binary
    // mode keeps the bytes as given, and the temporary stream closes at the end of its statement,
    // so the file is complete on return. An existing file is replaced.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

    // Every log line, for failure messages.
    std::string LogText() const {
        std::string text;
        for (const LogLine& line : log_.Lines()) text += line.text + "\n";
        return text;
    }

    // For a path such as "A/Kid", the part before the first slash picks a root object and the rest
    // goes to that root's transform; without a slash the whole path is the root's name. If the
    // child lookup fails, later roots of the same name are still tried. With no match the test is
    // marked failed and the first root stands in for the result, so the scene needs at least one
    // root object.
    static GameObject& Find(Scene& scene, const std::string& path) {
        const auto slash = path.find('/');
        for (GameObject* root : scene.rootObjects()) {
            if (root->name() != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return *root;
            if (Transform* t = root->transform().Find(path.substr(slash + 1))) return t->gameObject();
        }
        ADD_FAILURE() << "no object " << path;
        return *scene.rootObjects().front();
    }

    // The process id and the test's full name keep test processes that run side by side out of
    // each other's folders. It can run from a member initializer because GoogleTest sets the
    // current test before it constructs the fixture.
    static std::filesystem::path FreshFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("ak-scenes-") + test->test_suite_name() + "." + test->name() + "-" +
                           std::to_string(::getpid());
        // Parameterized tests have slashes in their names, which would otherwise turn into nested
        // folders.
        std::replace(name.begin(), name.end(), '/', '_');
        return std::filesystem::temp_directory_path() / name;
    }

    const std::filesystem::path root_ = FreshFolder();
    Runtime runtime_;
    LogCapture log_;
};

}  // namespace ak::test
