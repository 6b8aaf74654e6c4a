#pragma once
// What the renderer draws in a frame, grouped for few draw calls and no OpenGL, so that the
// grouping can be tested without a display:
//
// - Static batches: the mesh renderers of static objects (their static flag, or combined by
//   StaticBatchingUtility) merged in world space into one mesh per (40 m ground cell, material,
//   ground look). Built again only when the set of static renderers, their meshes or their
//   materials change; moving a static object afterwards does not move its batch, as static
//   means. Each batch also has a simplified copy for when it is far from the eye.
// - Instanced groups: every other mesh renderer (and every collider stand-in) as one copy of
//   its mesh, grouped by (cell, mesh, sub-mesh, material, ground look): each group is one
//   instanced draw.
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

struct StaticBatch {
    Cell cell;
    std::shared_ptr<Material> material;  // null: palette colours
    bool ground = false;
    MeshData mesh;  // world space, one sub-mesh
    MeshData far;   // the same simplified (VertexClustering), for when it is far from the eye
    int objects = 0;
};

struct DrawItem {
    int mesh = -1;   // MeshStore id, or -1 for a static batch
    int batch = -1;  // index into DrawList::batches()
    int subMesh = 0;  // index into the mesh's sub-meshes
    const Material* material = nullptr;
    bool ground = false;
    bool transparent = false;
    Bounds bounds;
    std::size_t firstInstance = 0;
    std::size_t instanceCount = 0;
};

class DrawList {
public:
    // Small enough that a view down a street culls most of the town, large enough that the
    // draws stay few.
    static constexpr float CELL_SIZE = 80.0f;
    // A static batch this far from the eye is drawn simplified on a grid of FAR_CELL metres.
    static constexpr float FAR_DISTANCE = 60.0f;
    static constexpr float FAR_CELL = 1.0f;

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
    // The items whose bounds meet `frustum`, opaque ones first.
    void Cull(const Frustum& frustum, std::vector<const DrawItem*>& out) const;

private:
    struct Entry {
        std::tuple<Cell, int, int, const Material*, bool> key;
        InstanceData instance;
        Bounds bounds;
        bool transparent = false;
    };
    struct StaticPart {
        const Renderer* renderer;
        int mesh;
        std::vector<std::shared_ptr<Material>> materials;
        friend bool operator==(const StaticPart&, const StaticPart&) = default;
    };

    bool IsStatic(const Renderer& r) const;
    void CollectStatic(const std::vector<Renderer*>& renderers, MeshStore& meshes);
    void RebuildBatches(const MeshStore& meshes);
    void AddEntries(int mesh, const MeshData& data, const Matrix4& model, const std::vector<std::shared_ptr<Material>>& materials,
                    const Color& palette, bool ground);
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
