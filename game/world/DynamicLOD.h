#pragma once
// Level of detail for the scene's registered objects, reached through the singleton registry.
// Set-up runs when it starts and again after every scene load (additive ones too): it collects
// its direct children marked static and, when its own object is static, combines them for
// batched drawing; registered objects without a full mesh take their current one; the camera is
// the main camera. Then one pass routine runs for good (never two), choosing each object's mesh
// by its distance from the camera and the engine's quality level (QualitySettings, not the
// player's setting):
//   - renderer disabled: the low mesh, else the medium one;
//   - level 2 or more, all three meshes: full below lodDistance1, medium between, low above
//     lodDistance2; exactly at a distance the mesh stays as it is;
//   - level 1: medium below lodDistance1 and low above when both exist, else low if it exists;
//   - otherwise (level 0, or a mesh missing at level 2) the mesh stays as it is.
// With automaticDistance an enabled renderer's bounds size s gives v = ceil(s.x² + s.y² + s.z²)
// and, when v is not 0, the distances 2v and 3v from the next pass. A pass follows the previous
// one a frame later, or a second later at level 0.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/world/LODData.h"
#include "packages/registry/SingletonRegistry.h"

namespace ak {

class Scene;

class DynamicLOD : public SceneSingleton<DynamicLOD> {
public:
    static constexpr float LOW_QUALITY_PAUSE = 1.0f;

    std::vector<std::shared_ptr<LODData>> lodDatas;
    Ref<Camera> cam;
    std::vector<Ref<GameObject>> childrens;

    static void Describe(TypeInfo<DynamicLOD>& t) {
        t.Field("cam", &DynamicLOD::cam).Operation("SetUp", &DynamicLOD::SetUp);
    }

    void SetUp();
    // The level a pass shows (0 full, 1 medium, 2 low) at `distance` and engine quality
    // `quality`, given which meshes exist; `current` where the rule leaves the mesh as it is.
    // The renderer picks the levels of merged static scenery by it too.
    static int Level(int current, float distance, float lodDistance1, float lodDistance2, int quality,
                     const std::array<bool, 3>& present);

protected:
    void Start() override { SetUp(); }
    void OnDestroy() override;

private:
    void SceneLoaded(Scene& scene);
    Routine Passes();
    void Pass();
    static void Choose(LODData& e, float distance, int quality);
    static void Measure(LODData& e);

    bool subscribed_ = false;
    RoutineHandle passes_;
};

}  // namespace ak
