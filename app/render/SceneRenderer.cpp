#include "app/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/render/ReadablePalette.h"
#include "app/render/SceneCollector.h"
#include "app/render/Shaders.h"
#include "engine/core/GameObject.h"
#include "engine/physics/DebugLines.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

namespace ak {
namespace {

constexpr int MAX_DIRECTIONAL = 4;
constexpr int MAX_POINTS = 8;
const Vector3 DEFAULT_SUN = glm::normalize(Vector3(0.35f, -1.0f, 0.45f));
constexpr Color NO_CAMERA{0.12f, 0.12f, 0.14f, 1.0f};

Vector3 Rgb(const Color& c, float scale = 1.0f) { return Vector3(c.r, c.g, c.b) * scale; }

bool Contains(const StandIn& s, const Vector3& eye) {
    const Vector3 local = Vector3(glm::inverse(s.model) * Vector4(eye, 1.0f)) - s.mesh.bounds().center();
    const Vector3 e = s.mesh.bounds().extents();
    return std::abs(local.x) <= e.x && std::abs(local.y) <= e.y && std::abs(local.z) <= e.z;
}

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_(shaders::LIT_VS, shaders::LIT_FS),
      color_(shaders::COLOR_VS, shaders::COLOR_FS),
      sky_(shaders::SKY_VS, shaders::SKY_FS) {
    glGenVertexArrays(1, &skyVao_);
}

void SceneRenderer::Draw(const SceneCollector& scene, int width, int height) {
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    glClearColor(NO_CAMERA.r, NO_CAMERA.g, NO_CAMERA.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Camera* camera = Camera::main();
    if (!camera) return;
    const Matrix4 viewProj = camera->projectionMatrix() * camera->worldToCameraMatrix();
    DrawSky(viewProj);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SetUpLit(*camera, viewProj, scene);
    stream_.Clear();
    const Vector3 eye = camera->transform().position();
    for (Renderer* r : RenderWorld::Current().renderers()) {
        if (!r->isVisible()) continue;
        const TypeDescriptor& type = r->Type();
        if (type.IsA(TypeOf<MeshRenderer>())) DrawMeshRenderer(static_cast<const MeshRenderer&>(*r));
        if (type.IsA(TypeOf<LineRenderer>())) AddLine(static_cast<const LineRenderer&>(*r), eye);
        if (type.IsA(TypeOf<ParticleSystem>())) AddParticles(static_cast<const ParticleSystem&>(*r), *camera);
    }
    for (const StandIn& s : scene.standIns()) {
        // From inside a stand-in (the cabin view in a physics-only bus) its walls would hide all.
        if (!Contains(s, eye)) DrawSurface(s.mesh, s.model, s.color, nullptr, s.ground);
    }
    if (debugView_) AddDebug(scene);
    DrawColorGeometry(viewProj);
    glBindVertexArray(0);
    glUseProgram(0);
}

void SceneRenderer::DrawSky(const Matrix4& viewProj) {
    const std::shared_ptr<Material>& sky = RenderSettings::Current().skybox;
    glDisable(GL_DEPTH_TEST);
    sky_.Use();
    sky_.Set("uInvViewProj", glm::inverse(viewProj));
    sky_.Set("uBlend", std::clamp(sky ? sky->GetFloat("_Blend") : 0.0f, 0.0f, 1.0f));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void SceneRenderer::SetUpLit(const Camera& camera, const Matrix4& viewProj, const SceneCollector& scene) {
    const RenderSettings& settings = RenderSettings::Current();
    lit_.Use();
    lit_.Set("uViewProj", viewProj);
    lit_.Set("uCameraPos", camera.transform().position());
    lit_.Set("uAmbient", Rgb(settings.ambientLight));
    lit_.Set("uFogDensity", settings.fog ? settings.fogDensity : 0.0f);
    lit_.Set("uFogColor", Rgb(settings.fogColor));
    lit_.Set("uTex", 0);
    SetLights(camera.transform().position(), scene.lights());
}

void SceneRenderer::SetLights(const Vector3& eye, const std::vector<Light*>& lights) {
    std::vector<Vector3> dirDir, dirColor, pointPos, pointColor;
    std::vector<float> pointRange;
    std::vector<const Light*> points;
    for (const Light* l : lights) {
        if (l->type != LightType::Directional) {
            points.push_back(l);
        } else if (dirDir.size() < MAX_DIRECTIONAL) {
            dirDir.push_back(l->transform().forward());
            dirColor.push_back(Rgb(l->color, l->intensity));
        }
    }
    if (dirDir.empty()) {
        dirDir.push_back(DEFAULT_SUN);
        dirColor.push_back(Vector3(0.85f));
    }
    const auto distance = [&](const Light* l) { return glm::length(l->transform().position() - eye); };
    std::sort(points.begin(), points.end(), [&](const Light* a, const Light* b) { return distance(a) < distance(b); });
    points.resize(std::min<std::size_t>(points.size(), MAX_POINTS));
    for (const Light* l : points) {
        pointPos.push_back(l->transform().position());
        pointColor.push_back(Rgb(l->color, l->intensity));
        pointRange.push_back(std::max(l->range, 0.01f));
    }
    lit_.Set("uDirCount", static_cast<int>(dirDir.size()));
    glUniform3fv(lit_.Location("uDirDir"), static_cast<GLsizei>(dirDir.size()), &dirDir[0].x);
    glUniform3fv(lit_.Location("uDirColor"), static_cast<GLsizei>(dirColor.size()), &dirColor[0].x);
    lit_.Set("uPointCount", static_cast<int>(points.size()));
    if (points.empty()) return;
    glUniform3fv(lit_.Location("uPointPos"), static_cast<GLsizei>(points.size()), &pointPos[0].x);
    glUniform3fv(lit_.Location("uPointColor"), static_cast<GLsizei>(points.size()), &pointColor[0].x);
    glUniform1fv(lit_.Location("uPointRange"), static_cast<GLsizei>(points.size()), pointRange.data());
}

void SceneRenderer::DrawMeshRenderer(const MeshRenderer& renderer) {
    const MeshFilter* filter = renderer.gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const std::shared_ptr<Material> material = renderer.sharedMaterial();
    const bool coloured = material && material->HasProperty("_Color");
    const SurfaceRole role = ReadablePalette::RoleOf(renderer.gameObject(), renderer.bounds().size());
    const Color color = coloured ? material->color() : ReadablePalette::ColorOf(role, renderer.gameObject());
    const bool plainGround = role == SurfaceRole::Ground && (!material || material->mainTexture().empty());
    DrawSurface(filter->mesh, renderer.transform().localToWorldMatrix(), color, material.get(), plainGround);
}

void SceneRenderer::DrawSurface(const Mesh& mesh, const Matrix4& model, const Color& color, const Material* material,
                                bool ground) {
    const GlTexture* texture = material ? textures_.Find(material->mainTexture()) : nullptr;
    lit_.Set("uGround", ground ? 1 : 0);
    lit_.Set("uModel", model);
    lit_.Set("uColor", color);
    lit_.Set("uHasTex", texture ? 1 : 0);
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture->id());
        lit_.Set("uTexOffset", material->mainTextureOffset());
    }
    meshes_.Get(mesh).Draw(GL_TRIANGLES);
    ++drawCalls_;
}

void SceneRenderer::AddLine(const LineRenderer& line, const Vector3& eye) {
    std::vector<Vector3> points = line.positions;
    if (!line.useWorldSpace) {
        for (Vector3& p : points) p = line.transform().TransformPoint(p);
    }
    const std::shared_ptr<Material> material = line.sharedMaterial();
    const Color color = material && material->HasProperty("_Color") ? material->color() : Color::White();
    stream_.AddStrip(points, line.startWidth, line.endWidth, color, eye);
}

void SceneRenderer::AddParticles(const ParticleSystem& particles, const Camera& camera) {
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    for (const ParticleSystem::Particle& p : particles.particles()) {
        stream_.AddQuad(p.position, p.size, p.color, right, up);
    }
}

void SceneRenderer::AddDebug(const SceneCollector& scene) {
    for (const DebugLine& l : DebugLines::Lines()) stream_.AddSegment(l.start, l.end, l.color);
    for (const TriggerOutline& t : scene.triggers()) stream_.AddBoxEdges(t.model, t.color);
}

void SceneRenderer::DrawColorGeometry(const Matrix4& viewProj) {
    color_.Use();
    color_.Set("uViewProj", viewProj);
    glDepthMask(GL_FALSE);
    triangles_.Upload(std::span<const ColorVertex>(stream_.triangles()));
    triangles_.Draw(GL_TRIANGLES);
    glDisable(GL_DEPTH_TEST);
    segments_.Upload(std::span<const ColorVertex>(stream_.segments()));
    segments_.Draw(GL_LINES);
    glDepthMask(GL_TRUE);
    drawCalls_ += 2;
}

}  // namespace ak
