#pragma once
// Draws the loaded scenes from the main camera into the current OpenGL framebuffer: the sky
// (its material's "_Blend" from day to night), every enabled and visible mesh renderer, the
// stand-ins of physics-only trees (SceneCollector), line renderers and particle systems, and,
// while the debug view is on, the physics debug lines and trigger outlines.
//
// Colours: a material's "_Color" when it has one, else ReadablePalette's colour for what the
// object is; untextured ground gets a faint 4 m grid so that movement over it shows. Lighting: the ambient colour, the scene's directional lights (a default sun when
// there is none, so shapes read), and the eight point or spot lights nearest to the camera
// (spots as points). Fog as RenderSettings says.

#include <vector>

#include "app/render/ColorGeometry.h"
#include "app/render/GlProgram.h"
#include "app/render/GlVertexBuffer.h"
#include "app/render/MeshCache.h"
#include "app/render/TextureLibrary.h"

namespace ak {

class Camera;
class Light;
class LineRenderer;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SceneCollector;

class SceneRenderer {
public:
    SceneRenderer();

    void Draw(const SceneCollector& scene, int width, int height);
    void SetDebugView(bool on) { debugView_ = on; }
    bool debugView() const { return debugView_; }
    // Draw calls of the last frame, for the benchmark.
    int drawCalls() const { return drawCalls_; }

private:
    void DrawSky(const Matrix4& viewProj);
    void SetUpLit(const Camera& camera, const Matrix4& viewProj, const SceneCollector& scene);
    void SetLights(const Vector3& eye, const std::vector<Light*>& lights);
    void DrawMeshRenderer(const MeshRenderer& renderer);
    void DrawSurface(const Mesh& mesh, const Matrix4& model, const Color& color, const Material* material, bool ground);
    void AddLine(const LineRenderer& line, const Vector3& eye);
    void AddParticles(const ParticleSystem& particles, const Camera& camera);
    void AddDebug(const SceneCollector& scene);
    void DrawColorGeometry(const Matrix4& viewProj);

    GlProgram lit_;
    GlProgram color_;
    GlProgram sky_;
    GLuint skyVao_ = 0;
    GlVertexBuffer triangles_{3, 4};
    GlVertexBuffer segments_{3, 4};
    MeshCache meshes_;
    TextureLibrary textures_{"textures"};
    ColorGeometry stream_;
    bool debugView_ = false;
    int drawCalls_ = 0;
};

}  // namespace ak
