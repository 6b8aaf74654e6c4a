/*
 * Swaps meshes on registered objects by camera distance. SetUp prepares the entries and starts the
 * Passes routine, which calls Pass over and over; for each enabled renderer Pass lets Choose write
 * a mesh and then Measure renew the distances. The rule itself sits in Level, which touches no
 * state.
 */
#include "game/world/DynamicLOD.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/StaticBatchingUtility.h"
#include "engine/scene/SceneManager.h"

namespace ak {
namespace {

void Show(LODData& e, const Mesh& mesh) {
    if (MeshFilter* filter = e.meshFilter.Get()) filter->mesh = mesh;
}

bool Empty(const std::shared_ptr<LODData>& e) { return !e || !e->meshFilter.Get() || !e->meshRenderer.Get(); }

}  // namespace

void DynamicLOD::SetUp() {
    if (!subscribed_) {
        SceneManager::OnSceneLoaded.Add(this, &DynamicLOD::SceneLoaded);
        subscribed_ = true;
    }
    childrens.clear();
    for (Transform* child : transform().children()) {
        if (child->gameObject().isStatic()) childrens.emplace_back(child->gameObject());
    }
    if (gameObject().isStatic() && !childrens.empty()) StaticBatchingUtility::Combine(childrens, gameObject());
    for (const std::shared_ptr<LODData>& e : lodDatas) {
        // Only a missing lod0 is filled: once passes have run, the filter may hold a lower mesh,
        // which must not replace the full one.
        if (Empty(e) || e->lod0) continue;
        e->lod0 = e->meshFilter.Get()->mesh;
    }
    if (!cam.Get()) cam = Camera::main();
    // An inactive object stays subscribed, so a later scene load can still start its passes.
    if (!gameObject().activeInHierarchy() || Runtime::Current().routines().IsRunning(passes_)) return;
    passes_ = StartRoutine(Passes());
}

void DynamicLOD::SceneLoaded(Scene&) { SetUp(); }

void DynamicLOD::OnDestroy() {
    // The event outlives this component; a listener left on it would be called on a destroyed
    // object.
    SceneManager::OnSceneLoaded.Remove(this, &DynamicLOD::SceneLoaded);
    SceneSingleton<DynamicLOD>::OnDestroy();
}

Routine DynamicLOD::Passes() {
    for (;;) {
        Pass();
        // At level 0 Choose changes no mesh, so frequent passes would gain little. The level is
        // read again after each pass, so a rise takes effect within about a second.
        if (QualitySettings::GetQualityLevel() == 0) {
            co_await WaitForSeconds(LOW_QUALITY_PAUSE);
        } else {
            co_await NextFrame();
        }
    }
}

void DynamicLOD::Pass() {
    // Drops entries whose filter or renderer is gone; the unchecked dereferences below rely on it.
    std::erase_if(lodDatas, Empty);
    const Camera* camera = cam.Get();
    // The fallback is looked up anew each pass and not stored in `cam`. With no camera at all,
    // distances are taken from the origin.
    if (!camera) camera = Camera::main();
    const Vector3 eye = camera ? camera->transform().position() : Vec3::Zero;
    const int quality = QualitySettings::GetQualityLevel();
    for (const std::shared_ptr<LODData>& e : lodDatas) {
        const MeshRenderer& renderer = *e->meshRenderer.Get();
        if (!renderer.enabled()) {
            if (e->lod2 || e->lod1) Show(*e, e->lod2 ? e->lod2 : e->lod1);
            continue;
        }
        Choose(*e, Vec3::Distance(eye, renderer.transform().position()), quality);
        Measure(*e);
    }
}

int DynamicLOD::Level(int current, float d, float lodDistance1, float lodDistance2, int quality,
                      const std::array<bool, 3>& present) {
    if (quality >= 2 && present[0] && present[1] && present[2]) {
        // With distances 20 and 30: 35 gives 2, 25 gives 1, 10 gives 0, and exactly 20 or 30 gives
        // `current`.
        if (d > lodDistance2) return 2;
        if (d > lodDistance1 && d < lodDistance2) return 1;
        if (d < lodDistance1) return 0;
        return current;
    }
    if (quality != 1) return current;
    if (present[1] && present[2]) return d < lodDistance1 ? 1 : 2;
    return present[2] ? 2 : current;
}

void DynamicLOD::Choose(LODData& e, float d, int quality) {
    const std::array<const Mesh*, 3> meshes{&e.lod0, &e.lod1, &e.lod2};
    // Passing -1 as `current` marks "leave the mesh alone", which the check below filters out
    // before indexing.
    const int level = Level(-1, d, e.lodDistance1, e.lodDistance2, quality, {bool(e.lod0), bool(e.lod1), bool(e.lod2)});
    if (level >= 0) Show(e, *meshes[static_cast<std::size_t>(level)]);
}

void DynamicLOD::Measure(LODData& e) {
    if (!e.automaticDistance) return;
    const Vector3 s = e.meshRenderer.Get()->bounds().size();
    // This is the squared diagonal: a 1 × 2 × 2 box gives 9, so distances 18 and 27; twice the
    // size gives 36, so 72 and 108.
    const float v = std::ceil(s.x * s.x + s.y * s.y + s.z * s.z);
    if (v == 0.0f) return;
    e.lodDistance1 = 2.0f * v;
    e.lodDistance2 = 3.0f * v;
}

}  // namespace ak
