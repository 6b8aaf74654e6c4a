#pragma once
// Builds the world a run starts with, the same for both front ends: the named scene, the scene
// file or the first scene of the build (the agreement screen), plus the player's controls (keys
// to the bus's operations), which sit in the keep-across-loads scene so that scene changes keep
// them; and the sky's start when the command line chose one.

#include <functional>
#include <string>

namespace ak {

class Runtime;

class GameSetup {
public:
    GameSetup(std::string scene, std::string sceneFile) : scene_(std::move(scene)), sceneFile_(std::move(sceneFile)) {}
    // The moment the sky starts at ("noon", "dusk", "night"; empty: as the scene starts it) and
    // whether a storm starts at once.
    GameSetup& Sky(std::string moment, bool storm) {
        skyMoment_ = std::move(moment);
        storm_ = storm;
        return *this;
    }
    // False when the scene could not be loaded (the loader has said why).
    bool operator()(Runtime& runtime) const;

private:
    static void AddControls();
    void AddSkyStart() const;

    std::string scene_;
    std::string sceneFile_;
    std::string skyMoment_;
    bool storm_ = false;
};

}  // namespace ak
