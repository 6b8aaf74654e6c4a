#pragma once
// What the renderer draws in a frame, grouped for few draw calls and no OpenGL, so that the
// grouping can be tested without a display:
//
// - Static batches: the mesh renderers of static objects (their static flag, or combined by
//   StaticBatchingUtility) merged in world space into one mesh per (40 m ground cell, material,
//   ground look). Built again only when the set of static renderers, their meshes or their
//   materials change; moving a static object afterwards does not move its batch, as static
//   means. Each batch holds three levels of detail, merged as the full one is: the full meshes,
//   then medium and low ones. An object registered for level of detail (AddToLODList) brings
//   its own medium and low meshes; every other part is simplified (VertexClustering) on a grid
//   of LEVEL_CELL metres. ChooseLevels picks each batch's level by level of detail's own rule
//   (DynamicLOD::Level: distance and the engine's quality), the distance measured from the eye
//   to the batch's box; the batch's distances are the smallest its registered objects have,
//   else LOD_DISTANCE1 and LOD_DISTANCE2. A registered object counts by its full mesh, so the
//   level of detail swapping its mesh holder rebuilds nothing.
// - Instanced groups: every other mesh renderer (and every collider stand-in) as one copy of
//   its mesh, grouped by (cell, mesh, sub-mesh, material, ground look, near or far): each group
//   is one instanced draw. A copy more than INSTANCE_FAR from the eye is in a far group, which
//   the renderer draws with the mesh simplified on a grid of INSTANCE_CELL metres (as it draws
//   every shadow of a moving thing: wheels and seats need no bevels in a shadow).
//
// A small moving thing the main camera is inside (the driver's head, seen from the cabin) is left
// out with the whole figure it belongs to (up to the vehicle that carries it), as they would
// fill the view from within: the driver does not see his own shirt.
//
// Every item carries its world bounds, so each pass (camera, shadow, mirror) culls whole items
// against its own frustum; the runtime's visibility pass and its callbacks are not involved.
// A material without "_Color" gets ReadablePalette's colour for the object (baked into a
// batch's vertices, an instance colour otherwise). Transparent items (colour alpha below 1)
// come after the opaque ones.

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "app/render/MeshVertex.h"
#include "engine/render/Bounds.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace ak {

class GameObject;
class MeshStore;
class Renderer;
class Transform;
struct StandIn;

struct Cell {
    int x = 0;
    int z = 0;
    friend auto operator<=>(const Cell&, const Cell&) = default;
    static Cell Of(const Vector3& p);
};

struct LODData;

struct StaticBatch {
    static constexpr int LEVELS = 3;
    Cell cell;
    std::shared_ptr<Material> material;  // null: palette colours
    bool ground = false;
    std::array<MeshData, LEVELS> levels;  // full, medium, low; world space, one sub-mesh each
    int objects = 0;
    std::vector<std::shared_ptr<const LODData>> records;  // its objects registered for level of detail
    int level = 0;  // the level ChooseLevels picked
    const MeshData& mesh() const { return levels[0]; }
};

struct DrawItem {
    int mesh = -1;   // MeshStore id, or -1 for a static batch
    int batch = -1;  // index into DrawList::batches()
    int subMesh = 0;  // index into the mesh's sub-meshes
    const Material* material = nullptr;
    bool ground = false;
    bool transparent = false;
    bool far = false;  // an instanced group beyond INSTANCE_FAR
    Bounds bounds;
    std::size_t firstInstance = 0;
    std::size_t instanceCount = 0;
};

class DrawList {
public:
    // Small enough that a view down a street culls most of the town, large enough that the
    // draws stay few.
    static constexpr float CELL_SIZE = 80.0f;
    // A batch's distances when none of its objects is registered for level of detail, and
    // the grids its medium and low levels are simplified on.
    static constexpr float LOD_DISTANCE1 = 45.0f;
    static constexpr float LOD_DISTANCE2 = 110.0f;
    static constexpr std::array<float, StaticBatch::LEVELS> LEVEL_CELL{0.0f, 1.0f, 3.0f};
    static constexpr float INSTANCE_FAR = 50.0f;
    static constexpr float INSTANCE_CELL = 0.2f;

    // Below this on every side, a moving thing the eye is inside is not drawn: the driver's own
    // head in the cabin view.
    static constexpr float HEAD_SIZE = 1.0f;

    // `renderers`: the enabled renderers (mesh renderers are picked out); `eye`: the main camera.
    void Build(const std::vector<Renderer*>& renderers, const std::vector<StandIn>& standIns, MeshStore& meshes,
               const Vector3& eye);
    static bool LookedOutOf(const Bounds& world, const Vector3& eye);
    // The figure whose head `eye` is in: the highest object above that head below any rigid
    // body; null when the eye is in no head.
    static const Transform* OwnFigure(const std::vector<Renderer*>& renderers, const Vector3& eye);

    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<InstanceData>& instances() const { return instances_; }
    const std::vector<StaticBatch>& batches() const { return batches_; }
    // Counts the rebuilds of the batches, so their GPU copies know when to follow.
    int batchGeneration() const { return generation_; }
    // Each batch's level for the eye at the engine's quality level.
    void ChooseLevels(const Vector3& eye, int quality);
    // The items whose bounds meet `frustum`, opaque ones first.
    void Cull(const Frustum& frustum, std::vector<const DrawItem*>& out) const;

private:
    struct Entry {
        std::tuple<Cell, int, int, const Material*, bool, bool> key;
        InstanceData instance;
        Bounds bounds;
        bool transparent = false;
    };
    struct StaticPart {
        const Renderer* renderer;
        int mesh;  // the full mesh
        std::array<int, StaticBatch::LEVELS> own{-1, -1, -1};  // registered medium and low meshes
        std::vector<std::shared_ptr<Material>> materials;
        std::shared_ptr<const LODData> record;
        friend bool operator==(const StaticPart&, const StaticPart&) = default;
    };
    // Where one level of a batch collects its parts: those with their own mesh for the level go
    // in as they are, the rest are simplified together.
    struct LevelParts {
        MeshData own;
        MeshData simplified;
    };

    bool IsStatic(const Renderer& r) const;
    void CollectStatic(const std::vector<Renderer*>& renderers, MeshStore& meshes);
    void RebuildBatches(const MeshStore& meshes);
    static void Append(MeshData& out, const MeshData& data, const SubMesh& sub, const Matrix4& model, const Color& tint);
    void AddEntries(int mesh, const MeshData& data, const Matrix4& model, const std::vector<std::shared_ptr<Material>>& materials,
                    const Color& palette, bool ground, const Vector3& eye);
    void EmitGroups();
    void EmitBatches();

    std::set<const GameObject*> combined_;
    std::vector<StaticPart> statics_;
    std::vector<StaticPart> scratchStatics_;
    std::vector<StaticBatch> batches_;
    int generation_ = 0;
    std::vector<Entry> entries_;
    std::vector<DrawItem> items_;
    std::vector<InstanceData> instances_;
};

}  // namespace ak
