#pragma once
// A scene file of the test's own beside the game's content: the road prefabs of
// content/templates placed and tuned the way a city map places them ("template" and "set").

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/infra/GameTypes.h"

namespace ak::test {

inline std::filesystem::path StageFile() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("ak-rules-") + test->test_suite_name() + "." + test->name() + "-" +
                       std::to_string(::getpid()) + ".json";
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return std::filesystem::temp_directory_path() / name;
}

// Loads `objects` (a scene file's object list) additively, so what the test built stays.
inline Scene* LoadStage(const std::string& objects) {
    RegisterGameTypes();
    const std::filesystem::path file = StageFile();
    std::ofstream(file) << "{\"objects\": [" << objects << "]}";
    Scene* scene = SceneManager::LoadSceneFile(file, LoadSceneMode::Additive);
    std::filesystem::remove(file);
    return scene;
}

inline GameObject* FindIn(Scene& scene, const std::string& path) {
    const auto slash = path.find('/');
    for (GameObject* root : scene.rootObjects()) {
        if (root->name() != path.substr(0, slash)) continue;
        if (slash == std::string::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace ak::test
