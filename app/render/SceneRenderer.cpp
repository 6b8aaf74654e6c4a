/*
 * Draws one frame into whichever framebuffer is bound when Draw is called. Prepare comes first
 * because it builds the draw list, the shared instance buffer and the frame's lights; the shadow
 * map follows, then the mirror texture, and last the main view, which samples both. The mirror and
 * the main view share DrawSurfaces, which culls, sorts, picks a shader variant per item and draws
 * the sky between solid and see-through surfaces. Lines, particles and debug shapes are gathered
 * into one stream and drawn over that, then the flash. Each pass refills visible_ with its own
 * cull, so its contents last only until the next pass.
 */
#include "app/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "app/render/SceneCollector.h"
#include "app/render/Shaders.h"
#include "app/render/VertexClustering.h"
#include "engine/core/GameObject.h"
#include "engine/physics/DebugLines.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "packages/vehicle/VehicleCamera.h"

namespace ak {
namespace {

constexpr Color NO_CAMERA{0.12f, 0.12f, 0.14f, 1.0f};
constexpr int SHADOW_SIZE = 1024;
// Flat things (roads, ground) only receive shadows: drawing them into the map costs the most.
constexpr float FLAT = 0.3f;
// The shadowed square round the point the camera looks at, and how far ahead that point is.
constexpr float SHADOW_RADIUS = 50.0f;
constexpr float SHADOW_AHEAD = 25.0f;
// The sun's viewpoint sits half of this behind the focus, so casters up to 150 units before or
// beyond the focus along the sun's direction are kept.
constexpr float SHADOW_DEPTH = 300.0f;
// The static casters' map is drawn again only when the shadowed square has moved this far (or
// the sun or the static set changed); each frame copies it and adds what moves.
constexpr float SHADOW_STEP = 8.0f;
// Nothing beyond this is drawn; the haze (the fog's colour, else the sky's horizon) closes in
// from HAZE_START of it, so the end of the view is the sky's, not a cut.
constexpr float DRAW_DISTANCE = 250.0f;
constexpr float HAZE_START = 0.5f;
constexpr GLint TEXTURE_UNIT = 0;
constexpr GLint SHADOW_UNIT = 1;
// The driver's eyes are a hand's width from the windscreen pillar and the steering wheel.
constexpr float CABIN_NEAR = 0.05f;
// A mirror surface this near the eye shows the road behind (the cabin view's side mirror).
constexpr float MIRROR_REACH = 8.0f;
constexpr int MIRROR_WIDTH = 320;
constexpr int MIRROR_HEIGHT = 160;
constexpr float MIRROR_FOV = 35.0f;
constexpr float MIRROR_FAR = 150.0f;
// The sky's light on up-facing surfaces by day and by night.
const Vector3 SKY_DAY(0.10f, 0.13f, 0.18f);
const Vector3 SKY_NIGHT(0.01f, 0.015f, 0.03f);
// The sky's gradient by day and by night.
const Vector3 HORIZON_DAY(0.78f, 0.86f, 0.94f), ZENITH_DAY(0.30f, 0.55f, 0.90f);
const Vector3 HORIZON_NIGHT(0.10f, 0.12f, 0.22f), ZENITH_NIGHT(0.01f, 0.02f, 0.07f);
// At a full lightning flash: the light it adds to every surface, and how white the view turns.
const Vector3 FLASH_LIGHT(0.85f, 0.88f, 1.0f);
constexpr float FLASH_OPACITY = 0.3f;

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

bool Contains(const StandIn& s, const Vector3& eye) {
    const Vector3 local = Vector3(glm::inverse(s.model) * Vector4(eye, 1.0f)) - s.mesh.bounds().center();
    const Vector3 e = s.mesh.bounds().extents();
    return std::abs(local.x) <= e.x && std::abs(local.y) <= e.y && std::abs(local.z) <= e.z;
}

// 0 is full day and 1 full night. Without a skybox it is day, and values outside the range are
// clamped so the colour mixes below never overshoot.
float SkyBlend() {
    const std::shared_ptr<Material>& sky = RenderSettings::Current().skybox;
    return std::clamp(sky ? sky->GetFloat("_Blend") : 0.0f, 0.0f, 1.0f);
}

Vector3 Horizon() { return glm::mix(HORIZON_DAY, HORIZON_NIGHT, SkyBlend()); }

// What the far end of the view fades into: the fog where there is fog, else the horizon.
Vector3 HazeColor() {
    const RenderSettings& settings = RenderSettings::Current();
    return settings.fog ? Rgb(settings.fogColor) : Horizon();
}

// The #version line has to come first in GLSL, so the bodies in shaders:: must not carry their
// own. Each switch is defined as 0 or 1 rather than left out, and both stages get the same three
// so that their inputs and outputs agree.
std::string LitSource(const char* body, bool localLights, bool textured, bool shadowed) {
    const auto define = [](const char* name, bool on) { return std::string("#define ") + name + (on ? " 1\n" : " 0\n"); };
    return "#version 330 core\n" + define("LOCAL_LIGHTS", localLights) + define("TEXTURED", textured) +
           define("SHADOWED", shadowed) + body;
}

}  // namespace

// Compiles programs and creates GL objects, so an OpenGL context must be current before a renderer
// is constructed.
SceneRenderer::SceneRenderer()
    : depth_(shaders::DEPTH_VS, shaders::DEPTH_FS),
      color_(shaders::COLOR_VS, shaders::COLOR_FS),
      sky_(shaders::SKY_VS, shaders::SKY_FS),
      flash_(shaders::SKY_VS, shaders::FLASH_FS),
      shadowMap_(SHADOW_SIZE, SHADOW_SIZE, false),
      staticShadows_(SHADOW_SIZE, SHADOW_SIZE, false),
      mirror_(MIRROR_WIDTH, MIRROR_HEIGHT, true) {
    // The index is the bit mask itself: v = 5 is LIT_LOCAL + LIT_SHADOWED without a texture.
    // UseProgramFor builds the same mask to find its program.
    for (int v = 0; v < LIT_VARIANTS; ++v) {
        const bool local = v & LIT_LOCAL, textured = v & LIT_TEXTURED, shadowed = v & LIT_SHADOWED;
        lit_[static_cast<std::size_t>(v)] =
            std::make_unique<GlProgram>(LitSource(shaders::LIT_VS, local, textured, shadowed).c_str(),
                                        LitSource(shaders::LIT_FS, local, textured, shadowed).c_str());
    }
    // Holds no attributes: the core profile refuses to draw without a bound vertex array, and the
    // sky and the flash make their triangle without vertex data.
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &instanceBuffer_);
}

// Needs the same OpenGL context current as the constructor did.
SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &skyVao_);
}

Vector3 SceneRenderer::Emission(const Material* m) {
    if (!m || !m->HasProperty("_EmissionColor")) return Vector3(0.0f);
    // A lamp the game switches: lit while its "_Lit" is above 0.
    const float lit = m->HasProperty("_Lit") ? std::clamp(m->GetFloat("_Lit"), 0.0f, 1.0f) : 1.0f;
    // A "_Lit" of 0.5 gives half the emission colour; without the property the lamp is fully on.
    return Rgb(m->GetColor("_EmissionColor")) * lit;
}

bool SceneRenderer::IsMirror(const Material* m) { return m && m->GetFloat("_Mirror") > 0.0f; }

SceneRenderer::View SceneRenderer::ViewOf(const Camera& camera) {
    // A far plane of 1000 gives a reach of 250, one of 100 stays 100. The haze is scaled to this
    // reach, so it ends where the view does.
    const float reach = std::min(camera.farClipPlane, DRAW_DISTANCE);
    Matrix4 projection = camera.projectionMatrix();
    if (!camera.orthographic) {
        const VehicleCamera* vehicle = camera.gameObject().GetComponentInParent<VehicleCamera>();
        const bool cabin = vehicle && vehicle->currentMode() == VehicleCamera::CABIN;
        const float near = cabin ? std::min(camera.nearClipPlane, CABIN_NEAR) : camera.nearClipPlane;
        // The far plane is kept at twice the near plane or more, since a far plane at or before
        // the near one would make the projection unusable: near 0.3 with a reach of 0.1 gives 0.6.
        projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), camera.aspect(), near, std::max(reach, near * 2.0f));
    }
    const Matrix4 viewProj = projection * camera.worldToCameraMatrix();
    return {viewProj, camera.transform().position(), Frustum(viewProj), reach, false, camera.transform().forward()};
}

// Finds the mirror surface in the main view, places a second camera at its centre looking back,
// and renders the surfaces from there into mirror_. Leaves mirrorLive_ false when no glass is in
// view or none is within MIRROR_REACH, and the glass is then drawn like an ordinary material.
void SceneRenderer::DrawMirror(const View& main) {
    // Must stay false while the mirror's own view is drawn: the glass may be in that view too, and
    // it would otherwise sample the very texture being rendered to.
    mirrorLive_ = false;
    list_.Cull(main.frustum, visible_);
    const DrawItem* glass = nullptr;
    for (const DrawItem* item : visible_) {
        // Only the first mirror item found is used, and glass merged into a static batch is passed
        // over.
        if (item->batch < 0 && IsMirror(item->material)) {
            glass = item;
            break;
        }
    }
    if (!glass) return;
    // From the glass nearest the eye (a mesh may hold a mirror on each side: the one on the
    // side of the nearest glass vertex), back along the vehicle that carries it; mirrored left
    // to right.
    const MeshData& data = meshStore_.Data(glass->mesh);
    const SubMesh& part = data.subMeshes[static_cast<std::size_t>(glass->subMesh)];
    Matrix4 model(1.0f);
    Vector3 nearestLocal(0.0f);
    // Starting at the limit means only vertices nearer than 8 units are accepted; if it is
    // unchanged after the loops, no glass is close enough.
    float nearest = MIRROR_REACH;
    // Tests every index of the sub-mesh for every instance on the CPU, so the cost grows with
    // both; mirror glass should stay a small sub-mesh.
    for (std::size_t i = glass->firstInstance; i < glass->firstInstance + glass->instanceCount; ++i) {
        const Matrix4& m = list_.instances()[i].model;
        for (std::uint32_t k = part.firstIndex; k < part.firstIndex + part.indexCount; ++k) {
            const Vector3& local = data.positions[data.indices[k]];
            const float d = glm::length(Vector3(m * Vector4(local, 1.0f)) - main.eye);
            if (d < nearest) {
                nearest = d;
                model = m;
                nearestLocal = local;
            }
        }
    }
    if (nearest >= MIRROR_REACH) return;
    Vector3 centre(0.0f);
    int count = 0;
    for (std::uint32_t k = part.firstIndex; k < part.firstIndex + part.indexCount; ++k) {
        const Vector3& local = data.positions[data.indices[k]];
        // Keeps the half of the mesh on the chosen side of local x = 0. If the nearest vertex is
        // at x = -1.2, only vertices with negative x count; x = 0 belongs to the positive side.
        if ((local.x < 0.0f) != (nearestLocal.x < 0.0f)) continue;
        // Vertices are summed once per index, so one shared by several triangles pulls the centre
        // towards itself.
        centre += local;
        ++count;
    }
    centre /= static_cast<float>(std::max(count, 1));
    // The third column of the model matrix is its local z axis in world space; that is taken as
    // forward, and normalizing removes any scale.
    const Vector3 back = -glm::normalize(Vector3(model[2]));
    const Vector3 eye = Vector3(model * Vector4(centre, 1.0f));
    const Matrix4 view = glm::lookAtLH(eye, eye + back, Vector3(0, 1, 0));
    // Negating x after the projection swaps left and right as a mirror does. It also reverses the
    // winding of every triangle, which is why the View below is marked mirrored.
    const Matrix4 projection = glm::scale(Matrix4(1.0f), Vector3(-1, 1, 1)) *
                               glm::perspectiveLH_NO(glm::radians(MIRROR_FOV),
                                                     static_cast<float>(MIRROR_WIDTH) / MIRROR_HEIGHT, 0.3f, MIRROR_FAR);
    const Matrix4 viewProj = projection * view;
    mirror_.Bind();
    // Uses the clear colour that Draw has already set.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSurfaces({viewProj, eye, Frustum(viewProj), MIRROR_FAR, true, back});
    mirrorLive_ = true;
}

// Draws the whole frame and leaves no vertex array or program bound. Without a main camera the
// target is only cleared and the counters stay at 0.
void SceneRenderer::Draw(const SceneCollector& scene, int width, int height) {
    drawCalls_ = 0;
    vertices_ = 0;
    GLint target = 0;
    // The shadow and mirror passes bind their own targets, so the caller's framebuffer is
    // remembered here and bound again before the main view.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    Camera* camera = Camera::main();
    glClearColor(NO_CAMERA.r, NO_CAMERA.g, NO_CAMERA.b, 1.0f);
    if (camera) {
        Prepare(scene, camera->transform().position());
        // Before the mirror, whose surfaces also sample the shadow map and read shadows_.
        DrawShadows(*camera);
        DrawMirror(ViewOf(*camera));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) return;
    const View view = ViewOf(*camera);
    DrawSurfaces(view);
    // Emptied each frame; the lines, particles and debug shapes added below all go to the GPU
    // together in DrawColorGeometry.
    stream_.Clear();
    for (Renderer* r : RenderWorld::Current().renderers()) {
        if (!r->isVisible()) continue;
        const TypeDescriptor& type = r->Type();
        if (type.IsA(TypeOf<LineRenderer>())) AddLine(static_cast<const LineRenderer&>(*r), view.eye);
        if (type.IsA(TypeOf<ParticleSystem>())) AddParticles(static_cast<const ParticleSystem&>(*r), *camera);
    }
    if (debugView_) AddDebug(scene);
    DrawColorGeometry(view.viewProj);
    DrawFlash();
    glBindVertexArray(0);
    glUseProgram(0);
}

// Builds what all passes of this frame share: the draw list with its levels of detail, the GPU
// copies of the static batches, the instance buffer and the gathered lights. It runs once per
// frame, so the mirror uses the levels chosen for the main eye.
void SceneRenderer::Prepare(const SceneCollector& scene, const Vector3& eye) {
    // From inside a stand-in (the cabin view in a physics-only bus) its walls would hide all.
    standIns_.clear();
    for (const StandIn& s : scene.standIns()) {
        if (!Contains(s, eye)) standIns_.push_back(s);
    }
    list_.Build(RenderWorld::Current().renderers(), standIns_, meshStore_, eye);
    list_.ChooseLevels(eye, QualitySettings::GetQualityLevel());
    SyncBatches();
    const std::vector<InstanceData>& instances = list_.instances();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Counts at least one instance, so the buffer gets storage even when the list is empty.
    const std::size_t bytes = std::max<std::size_t>(instances.size(), 1) * sizeof(InstanceData);
    if (bytes > instanceCapacity_) {
        // Twice the need is allocated, so growth is rare: a list of 100 instances reserves room
        // for 200, and the buffer is replaced only when a later list exceeds that. It never
        // shrinks.
        instanceCapacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)), instances.data());
    lights_.Gather(scene.lights(), SkyBlend());
}

// Uploads every level of every static batch again, but only when the list's generation has
// changed. batchMeshes_ keeps the order of list_.batches(), because MeshOf uses one index for
// both.
void SceneRenderer::SyncBatches() {
    if (batchGeneration_ == list_.batchGeneration()) return;
    batchGeneration_ = list_.batchGeneration();
    batchMeshes_.clear();
    for (const StaticBatch& b : list_.batches()) {
        auto& levels = batchMeshes_.emplace_back();
        for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = std::make_unique<GlMesh>(b.levels[i]);
    }
}

// Creates meshes on first use and keeps them. The reference stays valid when the vectors grow,
// since they hold pointers. For a static batch `simple` has no effect.
const GlMesh& SceneRenderer::MeshOf(const DrawItem& item, bool simple) {
    if (item.batch >= 0) {
        const auto b = static_cast<std::size_t>(item.batch);
        return *batchMeshes_[b][static_cast<std::size_t>(list_.batches()[b].level)];
    }
    const auto id = static_cast<std::size_t>(item.mesh);
    std::vector<std::unique_ptr<GlMesh>>& meshes = simple || item.far ? simpleMeshes_ : meshes_;
    // Grows to the store's full size rather than id + 1, so meshes already known to the store do
    // not each cause a resize.
    if (meshes.size() <= id) meshes.resize(meshStore_.size());
    if (meshes[id]) return *meshes[id];
    const MeshData& data = meshStore_.Data(item.mesh);
    // Comparing addresses tells which cache was picked above: the full one gets the data as it is,
    // the other a clustered version.
    meshes[id] = std::make_unique<GlMesh>(&meshes == &meshes_ ? data : VertexClustering::Simplify(data, DrawList::INSTANCE_CELL));
    return *meshes[id];
}

void SceneRenderer::DrawItemMesh(const DrawItem& item, bool simple) {
    const GlMesh& mesh = MeshOf(item, simple);
    // The item's sub-mesh number is used on full and simplified meshes alike, so simplifying must
    // keep the sub-meshes and their order.
    const SubMesh& part = mesh.subMeshes()[static_cast<std::size_t>(item.subMesh)];
    mesh.Draw(part, instanceBuffer_, item.firstInstance, item.instanceCount);
    ++drawCalls_;
    // 300 indices drawn for 10 instances count as 3000.
    vertices_ += static_cast<long>(part.indexCount) * static_cast<long>(item.instanceCount);
}

// Keeps two depth maps: staticShadows_ with the static batches, redrawn only when the key changes,
// and shadowMap_, which each frame starts as a copy of it and gains the moving casters. Only the
// first directional light casts shadows.
void SceneRenderer::DrawShadows(const Camera& camera) {
    const Vector3 sunColor = lights_.directional.empty() ? Vector3(0.0f) : lights_.directional.front().color;
    // Compares the mean of the three channels: (0.06, 0.06, 0.06) casts shadows, (0.10, 0.02,
    // 0.02) averages about 0.047 and does not. When this is false UseProgramFor picks variants
    // without the shadow map.
    shadows_ = glm::dot(sunColor, Vector3(1.0f / 3.0f)) > 0.05f;
    if (!shadows_) return;
    const Vector3 sun = glm::normalize(lights_.directional.front().direction);
    const Vector3 forward = camera.transform().forward();
    // The view direction is flattened so that looking up or down does not move the shadowed
    // square. The tiny y keeps normalize from dividing by zero when the camera looks straight
    // down.
    const Vector3 ahead = camera.transform().position() +
                          glm::normalize(Vector3(forward.x, 0.0f, forward.z) + Vector3(0, 1e-4f, 0)) * SHADOW_AHEAD;
    // Rounds each coordinate to a multiple of 8: 27 becomes 24 and 29 becomes 32. The sun is
    // compared exactly, so any change in its direction redraws the static map.
    const ShadowKey key{glm::round(ahead / SHADOW_STEP) * SHADOW_STEP, sun, list_.batchGeneration()};
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    depth_.Use();
    if (!(key == shadowKey_)) {
        shadowKey_ = key;
        // With the sun almost overhead the y axis would be nearly parallel to the view direction
        // and lookAt would break down, so z takes its place.
        const Vector3 up = std::abs(sun.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        Matrix4 view = glm::lookAtRH(key.focus - sun * (SHADOW_DEPTH * 0.5f), key.focus, up);
        // Whole texels only, so the shadows' edges do not crawl as the camera moves.
        const float texel = 2.0f * SHADOW_RADIUS / SHADOW_SIZE;
        // Shifts the view by the world origin's distance to the nearest texel. With a texel of
        // 0.0977, an origin at x = 0.25 rounds to 3 texels, 0.293, and the view moves by 0.043.
        const Vector4 origin = view * Vector4(0, 0, 0, 1);
        view = glm::translate(Matrix4(1.0f), Vector3(std::round(origin.x / texel) * texel - origin.x,
                                                     std::round(origin.y / texel) * texel - origin.y, 0.0f)) * view;
        const Matrix4 proj = glm::orthoRH_NO(-SHADOW_RADIUS, SHADOW_RADIUS, -SHADOW_RADIUS, SHADOW_RADIUS, 0.0f, SHADOW_DEPTH);
        shadowViewProj_ = proj * view;
        shadowFrustum_ = Frustum(shadowViewProj_);
        // Takes clip coordinates from -1..1 to the 0..1 of texture and depth lookups: each is
        // halved, then 0.5 is added.
        const Matrix4 toTexture = glm::translate(Matrix4(1.0f), Vector3(0.5f)) * glm::scale(Matrix4(1.0f), Vector3(0.5f));
        shadowMatrix_ = toTexture * shadowViewProj_;
        staticShadows_.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        depth_.Set("uViewProj", shadowViewProj_);
        list_.Cull(Frustum(shadowViewProj_), visible_);
        DrawCasters(true);
    }
    // No target is bound after this, so the moving casters rely on the copy leaving shadowMap_
    // bound. Both maps use the same shadowViewProj_, so their depths can be compared directly.
    shadowMap_.CopyDepthFrom(staticShadows_);
    depth_.Set("uViewProj", shadowViewProj_);
    list_.Cull(Frustum(shadowViewProj_), visible_);
    DrawCasters(false);
}

void SceneRenderer::DrawCasters(bool staticOnes) {
    for (const DrawItem* item : visible_) {
        // A non-negative batch marks a static item. Height is measured on the world bounds, so a
        // road 0.1 high is skipped while a wall is drawn.
        if ((item->batch >= 0) != staticOnes || item->transparent || item->bounds.size().y < FLAT) continue;
        DrawItemMesh(*item, true);
    }
}

void SceneRenderer::DrawSky(const Matrix4& viewProj) {
    // After the solid surfaces, at the far plane: only the pixels nothing covers are shaded. Its
    // one triangle winds as a back face would.
    glDisable(GL_CULL_FACE);
    // The sky lies at the depth the buffer was cleared to, so GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    sky_.Use();
    sky_.Set("uInvViewProj", glm::inverse(viewProj));
    const float night = SkyBlend();
    sky_.Set("uHorizon", Horizon());
    sky_.Set("uZenith", glm::mix(ZENITH_DAY, ZENITH_NIGHT, night));
    sky_.Set("uHazeColor", HazeColor());
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Depth state is restored, but culling stays off and the sky's program stays in use, so the
    // caller must set up the lit programs again.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    ++drawCalls_;
}

// Sends the values that hold for a whole pass to all variants, because uniforms belong to each
// program separately. Run it at the start of a pass and again after another program has been used.
void SceneRenderer::SetUpLit(const View& view) {
    const RenderSettings& settings = RenderSettings::Current();
    // Lightning lights every surface in its own colours before the flash's veil goes over all.
    const float flash = std::clamp(settings.flash, 0.0f, 1.0f);
    const float night = SkyBlend();
    const std::vector<DirectionalLight>& suns = lights_.directional;
    std::vector<Vector3> dir, color;
    for (const DirectionalLight& d : suns) {
        dir.push_back(d.direction);
        color.push_back(d.color);
    }
    for (const std::unique_ptr<GlProgram>& p : lit_) {
        p->Use();
        p->Set("uViewProj", view.viewProj);
        p->Set("uShadowMatrix", shadowMatrix_);
        p->Set("uCameraPos", view.eye);
        p->Set("uCameraForward", view.forward);
        p->Set("uAmbient", Rgb(settings.ambientLight) * settings.ambientIntensity + FLASH_LIGHT * flash);
        // At a blend of 0.25 the red part is 0.75 * 0.10 + 0.25 * 0.01 = 0.0775.
        p->Set("uSkyLight", SKY_DAY * (1.0f - night) + SKY_NIGHT * night);
        p->Set("uFogDensity", settings.fog ? settings.fogDensity : 0.0f);
        p->Set("uFogColor", HazeColor());
        // With a reach of 250 the haze runs from 125 to 250; in the mirror, with 150, from 75 to
        // 150.
        p->Set("uHaze", Vector2(view.reach * HAZE_START, view.reach));
        p->Set("uTex", TEXTURE_UNIT);
        p->Set("uShadowMap", SHADOW_UNIT);
        p->Set("uDirCount", static_cast<int>(suns.size()));
        // Taking the address of the first element is only valid when there is one. The upload
        // reads the vectors as tightly packed groups of three floats.
        if (!suns.empty()) {
            glUniform3fv(p->Location("uDirDir"), static_cast<GLsizei>(dir.size()), &dir[0].x);
            glUniform3fv(p->Location("uDirColor"), static_cast<GLsizei>(color.size()), &color[0].x);
        }
    }
    // The loop left the last variant in use, so the first item has to select its own program
    // whatever it needs.
    program_ = -1;
    glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.depth());
    // Left active on purpose: SetMaterial binds textures without choosing a unit and would
    // otherwise replace the shadow map.
    glActiveTexture(GL_TEXTURE0 + TEXTURE_UNIT);
    // Matches no selection, so each variant's first draw sets its lights.
    for (std::vector<int>& last : lastNearest_) last.assign(1, -1);
}

// Must agree with the choices in SetMaterial, so that a variant that samples a texture is only
// picked when one will be bound.
bool SceneRenderer::Textured(const Material* m) {
    return (mirrorLive_ && IsMirror(m)) || (m && textures_.Find(m->mainTexture()));
}

bool SceneRenderer::UseProgramFor(const DrawItem& item) {
    lights_.Nearest(item.bounds, nearest_);
    // Ground takes the local variant even with no light in reach, because uGround is set only on
    // those variants.
    const bool local = !nearest_.empty() || item.ground;
    const bool shadowed = shadows_ && shadowFrustum_.Intersects(item.bounds);
    // Local and textured without shadow gives 1 + 2 = 3. A switch returns true because the new
    // program still holds the material values of its own last draw.
    const int wanted = (local ? LIT_LOCAL : 0) | (Textured(item.material) ? LIT_TEXTURED : 0) | (shadowed ? LIT_SHADOWED : 0);
    if (wanted == program_) return false;
    program_ = wanted;
    lit_[static_cast<std::size_t>(program_)]->Use();
    return true;
}

// Call after UseProgramFor, which fills nearest_ and program_. The selection is remembered per
// variant, so consecutive items lit by the same lights send nothing; the same lights in another
// order count as a change.
void SceneRenderer::SetLocalLights() {
    if (!(program_ & LIT_LOCAL)) return;
    const GlProgram& litLocal = *lit_[static_cast<std::size_t>(program_)];
    std::vector<int>& last = lastNearest_[static_cast<std::size_t>(program_)];
    if (nearest_ == last) return;
    last = nearest_;
    litLocal.Set("uPointCount", static_cast<int>(nearest_.size()));
    // A count of 0 has already been sent, so the old array contents no longer matter.
    if (nearest_.empty()) return;
    // Fixed arrays, so nearest_ must never hold more than MAX_PER_DRAW entries.
    Vector3 pos[FrameLights::MAX_PER_DRAW], dir[FrameLights::MAX_PER_DRAW], color[FrameLights::MAX_PER_DRAW];
    float range[FrameLights::MAX_PER_DRAW], cone[FrameLights::MAX_PER_DRAW];
    for (std::size_t i = 0; i < nearest_.size(); ++i) {
        const LocalLight& l = lights_.local[static_cast<std::size_t>(nearest_[i])];
        pos[i] = l.position;
        dir[i] = l.direction;
        color[i] = l.color;
        range[i] = l.range;
        cone[i] = l.cosCone;
    }
    const auto n = static_cast<GLsizei>(nearest_.size());
    glUniform3fv(litLocal.Location("uPointPos"), n, &pos[0].x);
    glUniform3fv(litLocal.Location("uPointDir"), n, &dir[0].x);
    glUniform3fv(litLocal.Location("uPointColor"), n, &color[0].x);
    glUniform1fv(litLocal.Location("uPointRange"), n, range);
    glUniform1fv(litLocal.Location("uPointCone"), n, cone);
}

// Writes to the variant in program_, so UseProgramFor must have run for this item first.
void SceneRenderer::SetMaterial(const DrawItem& item) {
    const GlProgram& p = *lit_[static_cast<std::size_t>(program_)];
    const Material* m = item.material;
    const bool coloured = m && m->HasProperty("_Color");
    p.Set("uColor", coloured ? m->color() : Color::White());
    if (program_ & LIT_LOCAL) p.Set("uGround", item.ground ? 1 : 0);
    p.Set("uEmission", Emission(m));
    if (mirrorLive_ && IsMirror(m)) {
        // Replaces the material's own colour so that the reflection is not tinted.
        p.Set("uColor", Color::White());
        glBindTexture(GL_TEXTURE_2D, mirror_.color());
        p.Set("uTexOffset", Vector2(0.0f));
        return;
    }
    const GlTexture* texture = m ? textures_.Find(m->mainTexture()) : nullptr;
    // Whatever texture is still bound does no harm here: Textured was false too, so the variant in
    // use does not sample it.
    if (!texture) return;
    glBindTexture(GL_TEXTURE_2D, texture->id());
    p.Set("uTexOffset", m->mainTextureOffset());
}

// Draws into the target that is already bound and cleared. Leaves blending on, culling off and
// depth writes on, which the coloured geometry after it builds on.
void SceneRenderer::DrawSurfaces(const View& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces wind clockwise here; the mirror's flipped x turns them the other way, and
    // without this its view would show back faces.
    glFrontFace(view.mirrored ? GL_CCW : GL_CW);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    list_.Cull(view.frustum, visible_);
    // Solid surfaces near to far, so hidden pixels fail the depth test before they are shaded;
    // see-through ones far to near over them.
    const auto distance = [&view](const DrawItem* i) { return glm::length(i->bounds.center() - view.eye); };
    // Everything before split is solid and everything from it on is see-through, so the loop
    // reaches split exactly once, if at all.
    const auto split = std::partition(visible_.begin(), visible_.end(), [](const DrawItem* i) { return !i->transparent; });
    std::sort(visible_.begin(), split, [&](const DrawItem* a, const DrawItem* b) { return distance(a) < distance(b); });
    std::sort(split, visible_.end(), [&](const DrawItem* a, const DrawItem* b) { return distance(a) > distance(b); });
    SetUpLit(view);
    const DrawItem* last = nullptr;
    for (auto it = visible_.begin(); it != visible_.end(); ++it) {
        const DrawItem* item = *it;
        if (it == split) {
            DrawSky(view.viewProj);
            // The sky replaced the program in use, so program_ and the remembered lights no longer
            // match the GL state; this resets them, and clearing last makes the next item send its
            // material.
            SetUpLit(view);
            last = nullptr;
            // Glass and other see-through surfaces: behind what is solid, without hiding each other.
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        }
        const bool switched = UseProgramFor(*item);
        // Skips the material when the previous draw used the same one on the same variant. Ground
        // is compared as well because SetMaterial also sends uGround.
        if (switched || !last || last->material != item->material || last->ground != item->ground) SetMaterial(*item);
        SetLocalLights();
        // Closed shapes seen from outside show only their front faces; from inside a moving
        // thing (the cabin in the bus) every face counts.
        if (item->batch < 0 && item->bounds.Contains(view.eye)) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        DrawItemMesh(*item, false);
        last = item;
    }
    // With no see-through items, or none at all, the loop never meets split, so the sky is drawn
    // here instead.
    if (split == visible_.end()) DrawSky(view.viewProj);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::AddLine(const LineRenderer& line, const Vector3& eye) {
    // A copy, since points given in local space are moved to world space below and the component
    // must keep its own.
    std::vector<Vector3> points = line.positions;
    if (!line.useWorldSpace) {
        for (Vector3& p : points) p = line.transform().TransformPoint(p);
    }
    const std::shared_ptr<Material> material = line.sharedMaterial();
    const Color color = material && material->HasProperty("_Color") ? material->color() : Color::White();
    stream_.AddStrip(points, line.startWidth, line.endWidth, color, eye);
}

void SceneRenderer::AddParticles(const ParticleSystem& particles, const Camera& camera) {
    // A positive lengthScale selects streaks along the velocity, which need only the eye;
    // otherwise all quads share the camera's right and up axes and so face the same way.
    if (particles.lengthScale > 0.0f) {
        const Vector3 eye = camera.transform().position();
        for (const ParticleSystem::Particle& p : particles.particles()) {
            stream_.AddStreak(particles.WorldPosition(p), particles.WorldVelocity(p), particles.lengthScale, p.size, p.color, eye);
        }
        return;
    }
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    for (const ParticleSystem::Particle& p : particles.particles()) {
        stream_.AddQuad(particles.WorldPosition(p), p.size, p.color, right, up);
    }
}

void SceneRenderer::DrawFlash() {
    const float flash = std::clamp(RenderSettings::Current().flash, 0.0f, 1.0f);
    if (flash <= 0.0f) return;
    // Over the whole view, under the interface: the lightning's white, a little blue.
    glDisable(GL_DEPTH_TEST);
    // Sets its own blend state, so it does not depend on the passes before it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    flash_.Use();
    // A flash of 0.5 gives an opacity of 0.15, and the strongest reaches 0.3, so the scene always
    // shows through.
    flash_.Set("uColor", Color{0.93f, 0.95f, 1.0f, flash * FLASH_OPACITY});
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
    ++drawCalls_;
}

void SceneRenderer::AddDebug(const SceneCollector& scene) {
    for (const DebugLine& l : DebugLines::Lines()) stream_.AddSegment(l.start, l.end, l.color);
    for (const TriggerOutline& t : scene.triggers()) stream_.AddBoxEdges(t.model, t.color);
}

// Relies on the blending and depth test that DrawSurfaces leaves on. Triangles are hidden by solid
// surfaces but write no depth, so overlapping particles do not cut each other out.
void SceneRenderer::DrawColorGeometry(const Matrix4& viewProj) {
    color_.Use();
    color_.Set("uViewProj", viewProj);
    glDepthMask(GL_FALSE);
    triangles_.Upload(std::span<const ColorVertex>(stream_.triangles()));
    triangles_.Draw(GL_TRIANGLES);
    // Segments ignore depth, so the debug lines show through walls. The test stays off afterwards;
    // passes that need it enable it themselves.
    glDisable(GL_DEPTH_TEST);
    segments_.Upload(std::span<const ColorVertex>(stream_.segments()));
    segments_.Draw(GL_LINES);
    // glClear obeys the depth mask, so leaving it off would keep the next frame's depth buffer
    // from being cleared.
    glDepthMask(GL_TRUE);
    // Counts both draws even when one of the streams is empty.
    drawCalls_ += 2;
}

}  // namespace ak
