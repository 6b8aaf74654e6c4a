#pragma once
// What a game test stands on: a fresh data folder, a runtime, the audio toolkit with a recording
// backend over the game's own items, and the en-US culture for number texts.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/text/Culture.h"
#include "packages/audio/AudioToolkit.h"
#include "packages/audio/RecordingAudioBackend.h"
#include "tests/packages/savefile/TempDataFolder.h"

namespace ak::test {

// The root objects of every loaded scene: a city comes with the driving core, in a scene of its own.
inline std::vector<GameObject*> LoadedRoots() {
    std::vector<GameObject*> roots;
    for (Scene* scene : Runtime::Current().Scenes()) {
        for (GameObject* root : scene->rootObjects()) roots.push_back(root);
    }
    return roots;
}

class GameFixture {
public:
    GameFixture() : culture_(Culture::Current()) {
        Culture::SetCurrent(Culture("en-US"));
        auto backend = std::make_unique<RecordingAudioBackend>();
        sound = backend.get();
        toolkit_ = std::make_unique<AudioToolkit>(*AudioLibrary::LoadDefault(), std::move(backend));
    }
    ~GameFixture() { Culture::SetCurrent(culture_); }

    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) rt.Tick(dt);
    }
    void Seconds(float s, float dt = 0.02f) { Frames(static_cast<int>(s / dt + 0.5f), dt); }

    TempDataFolder data;
    Runtime rt;
    RecordingAudioBackend* sound = nullptr;

private:
    Culture culture_;
    std::unique_ptr<AudioToolkit> toolkit_;
};

}  // namespace ak::test
