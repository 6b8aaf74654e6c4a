#pragma once
// Draws the loaded scenes from the main camera into the current OpenGL framebuffer: the sky
// (its material's "_Blend" from day to night), every enabled mesh renderer and the stand-ins of
// physics-only trees (SceneCollector) through DrawList's static batches and instanced groups,
// line renderers and particle systems, and, while the debug view is on, the physics debug
// lines and trigger outlines.
//
// Surfaces: each sub-mesh with its slot's material: "_Color" (else ReadablePalette's colour for
// what the object is), "_MainTex" with its offset (code-drawn textures first, then
// content/textures), "_EmissionColor" added unlit (times the texture). Lighting: ambient and
// sky light from RenderSettings (ambient colour, the sky's "_Blend"), the sun (FrameLights)
// with a shadow map that follows the camera, and per draw the nearest point and spot lights
// that reach it, the ambient at RenderSettings' intensity. Fog as RenderSettings says; its flash
// (lightning) whitens the whole view before the interface is drawn. Particles are squares facing
// the camera, or streaks along their velocity when their system says so (rain). A mirror surface ("_Mirror") near the eye shows
// the road behind, drawn first into a small texture from the glass looking back.

#include <array>
#include <memory>
#include <vector>

#include "app/render/ColorGeometry.h"
#include "app/render/DrawList.h"
#include "app/render/GlMesh.h"
#include "app/render/GlProgram.h"
#include "app/render/GlVertexBuffer.h"
#include "app/render/LightSelection.h"
#include "app/render/MeshStore.h"
#include "app/render/RenderTarget.h"
#include "app/render/SceneCollector.h"
#include "app/render/TextureLibrary.h"
#include "engine/render/Frustum.h"

namespace ak {

class Camera;
class LineRenderer;
class Material;
class ParticleSystem;
class SceneCollector;

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const SceneCollector& scene, int width, int height);
    void SetDebugView(bool on) { debugView_ = on; }
    bool debugView() const { return debugView_; }
    // Draw calls of the last frame, for the benchmark.
    int drawCalls() const { return drawCalls_; }
    // Vertices the surface and shadow draws of the last frame sent (indices times copies).
    long vertices() const { return vertices_; }

private:
    struct View {
        Matrix4 viewProj{1.0f};
        Vector3 eye{0.0f};
        Frustum frustum{Matrix4(1.0f)};
        float reach = 0.0f;  // the draw distance; the haze closes in before it
        bool mirrored = false;  // left and right swapped, so the front faces wind the other way
        Vector3 forward{0, 0, 1};  // the way the view looks
    };
    // What the static casters' shadow map was drawn for: drawn again when it changes.
    struct ShadowKey {
        Vector3 focus{0.0f};
        Vector3 sun{0.0f};
        int batches = -1;
        friend bool operator==(const ShadowKey&, const ShadowKey&) = default;
    };

    // The camera's view; the cabin view of a vehicle camera with a near plane close enough for
    // the dashboard, the wheel and the windscreen frame.
    static View ViewOf(const Camera& camera);
    // A material that shows the side mirror's view ("_Mirror" above 0).
    static bool IsMirror(const Material* m);
    // "_EmissionColor" times "_Lit" where the material has it (the game's switch for a lamp).
    static Vector3 Emission(const Material* m);
    // The road behind, into mirror_, when a mirror surface is close to the eye (the cabin view).
    void DrawMirror(const View& main);
    void Prepare(const SceneCollector& scene, const Vector3& eye);
    // A static batch at the level DrawList chose; an instanced group simplified when far or
    // when `simple` (shadows of moving things).
    const GlMesh& MeshOf(const DrawItem& item, bool simple);
    void DrawItemMesh(const DrawItem& item, bool simple);
    void SyncBatches();
    void DrawShadows(const Camera& camera);
    // Into the bound target with the depth program: the shadow casters among visible_, the
    // static batches or the rest.
    void DrawCasters(bool staticOnes);
    void DrawSky(const Matrix4& viewProj);
    void DrawSurfaces(const View& view);
    void SetUpLit(const View& view);
    void SetMaterial(const DrawItem& item);
    // A texture to sample for the material: its main texture, or the live mirror view.
    bool Textured(const Material* m);
    // Picks the program for the item (its local lights chosen into nearest_); true when it changed.
    bool UseProgramFor(const DrawItem& item);
    void SetLocalLights();
    void AddLine(const LineRenderer& line, const Vector3& eye);
    void AddParticles(const ParticleSystem& particles, const Camera& camera);
    void AddDebug(const SceneCollector& scene);
    void DrawColorGeometry(const Matrix4& viewProj);
    // The render settings' flash (lightning) over the drawn scene.
    void DrawFlash();

    // The surface program's variants by the LIT_* bits: with the point and spot lights that
    // reach a draw, with a texture, with the sun's shadow map.
    static constexpr int LIT_LOCAL = 1, LIT_TEXTURED = 2, LIT_SHADOWED = 4, LIT_VARIANTS = 8;
    std::array<std::unique_ptr<GlProgram>, LIT_VARIANTS> lit_;
    std::array<std::vector<int>, LIT_VARIANTS> lastNearest_;  // the local lights last set on each
    int program_ = -1;  // the variant in use; -1 before the first draw of a pass
    GlProgram depth_;
    GlProgram color_;
    GlProgram sky_;
    GlProgram flash_;
    GLuint skyVao_ = 0;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    GlVertexBuffer triangles_{3, 4};
    GlVertexBuffer segments_{3, 4};
    MeshStore meshStore_;
    std::vector<std::unique_ptr<GlMesh>> meshes_;  // by MeshStore id
    std::vector<std::unique_ptr<GlMesh>> simpleMeshes_;  // by MeshStore id, on DrawList::INSTANCE_CELL
    std::vector<std::array<std::unique_ptr<GlMesh>, StaticBatch::LEVELS>> batchMeshes_;
    int batchGeneration_ = 0;
    DrawList list_;
    FrameLights lights_;
    RenderTarget shadowMap_;
    RenderTarget staticShadows_;
    ShadowKey shadowKey_;
    RenderTarget mirror_;
    bool mirrorLive_ = false;  // mirror_ holds this frame's rear view
    Matrix4 shadowViewProj_{1.0f};
    Matrix4 shadowMatrix_{1.0f};
    Frustum shadowFrustum_{Matrix4(1.0f)};  // what the shadow map covers
    bool shadows_ = false;
    TextureLibrary textures_{"textures", TextureWrap::Repeat, TextureLibrary::Source::CodeDrawnFirst};
    ColorGeometry stream_;
    std::vector<StandIn> standIns_;
    std::vector<const DrawItem*> visible_;
    std::vector<int> nearest_;
    bool debugView_ = false;
    int drawCalls_ = 0;
    long vertices_ = 0;
};

}  // namespace ak
