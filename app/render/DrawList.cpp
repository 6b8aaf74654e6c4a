#include "app/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <map>
#include <set>

#include "app/render/MeshStore.h"
#include "app/render/ReadablePalette.h"
#include "app/render/SceneCollector.h"
#include "app/render/VertexClustering.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatchingUtility.h"
#include "game/world/AddToLODList.h"
#include "game/world/DynamicLOD.h"

namespace ak {
namespace {

// A slot outside the list gives null, which callers treat as having no material.
std::shared_ptr<Material> SlotMaterial(const std::vector<std::shared_ptr<Material>>& materials, int slot) {
    return slot >= 0 && static_cast<std::size_t>(slot) < materials.size() ? materials[static_cast<std::size_t>(slot)]
                                                                           : nullptr;
}

bool Coloured(const Material* m) { return m && m->HasProperty("_Color"); }

// Without a "_Color" property a material counts as opaque, whatever else it holds.
bool Transparent(const Material* m) { return Coloured(m) && m->color().a < 0.999f; }

// The first box replaces `into`, whose default contents would otherwise stretch the result. After
// that the two opposite corners are enough to enclose a box.
void Grow(Bounds& into, const Bounds& b, bool first) {
    if (first) {
        into = b;
        return;
    }
    into.Encapsulate(b.min());
    into.Encapsulate(b.max());
}

// Objects combined by StaticBatchingUtility, with everything below them.
std::set<const GameObject*> CombinedObjects() {
    std::set<const GameObject*> out;
    // The lambda receives itself as an argument, since it has no other way to recurse.
    const auto add = [&out](const GameObject& o, const auto& self) -> void {
        out.insert(&o);
        for (const Transform* child : o.transform().children()) self(child->gameObject(), self);
    };
    for (const StaticBatchingUtility::Batch& batch : StaticBatchingUtility::Batches()) {
        for (const Ref<GameObject>& ref : batch.objects) {
            if (const GameObject* o = ref.Get()) add(*o, add);
        }
    }
    return out;
}

struct Look {
    Color instance = Color::White();
    bool ground = false;
};

// The palette colour is used only where the material has no "_Color" of its own; otherwise the
// tint stays white and changes nothing. An object in the ground role counts as ground only while
// no texture covers it.
Look LookOf(const GameObject& object, const Vector3& worldSize, const Material* material) {
    const SurfaceRole role = ReadablePalette::RoleOf(object, worldSize);
    Look look;
    if (!Coloured(material)) look.instance = ReadablePalette::ColorOf(role, object);
    look.ground = role == SurfaceRole::Ground && (!material || material->mainTexture().empty());
    return look;
}

// Measures to the nearest face and gives 0 inside the box. For extents of 2 around the origin, an
// eye at (5, 0, 6) is 3 and 4 outside on x and z, so 5 away.
float DistanceOutside(const Bounds& box, const Vector3& eye) {
    return glm::length(glm::max(glm::abs(eye - box.center()) - box.extents(), Vector3(0.0f)));
}

}  // namespace

// Floors rather than casts, because a cast would round towards zero and merge the cells on either
// side of it. Height is ignored, so a cell is a full column.
Cell Cell::Of(const Vector3& p) {
    return {static_cast<int>(std::floor(p.x / DrawList::CELL_SIZE)), static_cast<int>(std::floor(p.z / DrawList::CELL_SIZE))};
}

// Both tests are needed: a large mesh, such as a building, can also have the eye within its box.
bool DrawList::LookedOutOf(const Bounds& world, const Vector3& eye) {
    const Vector3 size = world.size();
    return std::max({size.x, size.y, size.z}) <= HEAD_SIZE && world.Contains(eye);
}

// Finds the figure whose head surrounds the eye, so Build can leave out that whole figure. The
// first match wins; null means nothing is hidden.
const Transform* DrawList::OwnFigure(const std::vector<Renderer*>& renderers, const Vector3& eye) {
    for (const Renderer* r : renderers) {
        if (!r->Type().IsA(TypeOf<MeshRenderer>()) || !LookedOutOf(r->bounds(), eye)) continue;
        // Up from the head to the figure, short of the vehicle that carries it.
        const Transform* t = &r->transform();
        while (t->parent() && !t->parent()->gameObject().GetComponent<Rigidbody>()) t = t->parent();
        return t;
    }
    return nullptr;
}

void DrawList::Build(const std::vector<Renderer*>& renderers, const std::vector<StandIn>& standIns, MeshStore& meshes,
                     const Vector3& eye) {
    // Must run first: it refreshes combined_, which IsStatic reads in the loop below.
    CollectStatic(renderers, meshes);
    entries_.clear();
    const Transform* own = OwnFigure(renderers, eye);
    for (const Renderer* r : renderers) {
        if (!r->Type().IsA(TypeOf<MeshRenderer>()) || IsStatic(*r)) continue;
        const MeshFilter* filter = r->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh || (own && r->transform().IsChildOf(*own))) continue;
        const int mesh = meshes.Id(filter->mesh);
        const MeshData& data = meshes.Data(mesh);
        const Matrix4 model = r->transform().localToWorldMatrix();
        AddEntries(mesh, data, model, r->sharedMaterials, Color::White(), false, eye);
        // The palette look depends on the object: fill it in for the entries just added.
        const Vector3 size = r->bounds().size();
        // AddEntries appends one entry per sub-mesh, so the new ones are the last
        // data.subMeshes.size(): three added to ten are entries 10 to 12. The ground flag is part
        // of the key and has to be final before EmitGroups sorts.
        for (auto e = entries_.end() - static_cast<std::ptrdiff_t>(data.subMeshes.size()); e != entries_.end(); ++e) {
            const Look look = LookOf(r->gameObject(), size, std::get<3>(e->key));
            e->instance.color = look.instance;
            std::get<4>(e->key) = look.ground;
        }
    }
    static const std::vector<std::shared_ptr<Material>> NONE;
    for (const StandIn& s : standIns) {
        const int mesh = meshes.Id(s.mesh);
        AddEntries(mesh, meshes.Data(mesh), s.model, NONE, s.color, s.ground, eye);
    }
    items_.clear();
    instances_.clear();
    // Batches go first because their items all point at instance 0, the identity copy pushed
    // there.
    EmitBatches();
    EmitGroups();
    // Opaque items come before transparent ones, and the stable form keeps the key order within
    // each part.
    std::stable_partition(items_.begin(), items_.end(), [](const DrawItem& i) { return !i.transparent; });
}

void DrawList::AddEntries(int mesh, const MeshData& data, const Matrix4& model,
                          const std::vector<std::shared_ptr<Material>>& materials, const Color& palette, bool ground,
                          const Vector3& eye) {
    const Bounds world = data.bounds.Transformed(model);
    const Cell cell = Cell::Of(world.center());
    // Part of the key, so copies of one mesh in the same cell split into a near and a far draw.
    const bool far = DistanceOutside(world, eye) > INSTANCE_FAR;
    for (std::size_t i = 0; i < data.subMeshes.size(); ++i) {
        const Material* material = SlotMaterial(materials, data.subMeshes[i].materialSlot).get();
        entries_.push_back({{cell, mesh, static_cast<int>(i), material, ground, far}, {model, palette}, world, Transparent(material)});
    }
}

// Sorting puts equal keys side by side, and each run becomes one item with a contiguous slice of
// instances_. If the identity copy holds index 0, keys A, A, B give A first instance 1 with count
// 2, and B first instance 3 with count 1.
void DrawList::EmitGroups() {
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // The first entry has no predecessor and opens a new item, even when batch items are
        // already in the list.
        const bool same = !items_.empty() && i > 0 && entries_[i - 1].key == e.key;
        if (!same) {
            DrawItem item;
            item.mesh = std::get<1>(e.key);
            item.subMesh = std::get<2>(e.key);
            item.material = std::get<3>(e.key);
            item.ground = std::get<4>(e.key);
            item.far = std::get<5>(e.key);
            // Not in the key, but it depends on the material alone, which is, so a whole run
            // agrees on it.
            item.transparent = e.transparent;
            item.firstInstance = instances_.size();
            items_.push_back(item);
        }
        DrawItem& item = items_.back();
        Grow(item.bounds, e.bounds, item.instanceCount == 0);
        instances_.push_back(e.instance);
        ++item.instanceCount;
    }
}

void DrawList::EmitBatches() {
    if (batches_.empty()) return;
    // Every batch is already in world space: one identity copy serves them all.
    instances_.push_back({});
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const StaticBatch& b = batches_[i];
        DrawItem item;
        item.batch = static_cast<int>(i);
        item.material = b.material.get();
        item.ground = b.ground;
        item.transparent = Transparent(b.material.get());
        item.bounds = b.mesh().bounds;
        item.firstInstance = 0;
        item.instanceCount = 1;
        items_.push_back(item);
    }
}

// Covers objects flagged static and those combined at run time. The answer for the latter is only
// as fresh as the last CollectStatic.
bool DrawList::IsStatic(const Renderer& r) const {
    return r.gameObject().isStatic() || (!combined_.empty() && combined_.contains(&r.gameObject()));
}

void DrawList::CollectStatic(const std::vector<Renderer*>& renderers, MeshStore& meshes) {
    combined_.clear();
    if (!StaticBatchingUtility::Batches().empty()) combined_ = CombinedObjects();
    scratchStatics_.clear();
    for (const Renderer* r : renderers) {
        if (!r->Type().IsA(TypeOf<MeshRenderer>()) || !IsStatic(*r)) continue;
        const MeshFilter* filter = r->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        // An own mesh of -1 means that level has none, and RebuildBatches then simplifies the base
        // mesh for it.
        StaticPart part{r, meshes.Id(filter->mesh), {-1, -1, -1}, r->sharedMaterials, nullptr};
        if (const AddToLODList* lod = r->GetComponent<AddToLODList>()) {
            part.record = lod->lodData;
            // When lod0 is set it replaces the filter's mesh, so a filter switched to another
            // level does not change the part and force a rebuild.
            if (lod->lodData->lod0) part.mesh = meshes.Id(lod->lodData->lod0);
            if (lod->lod1) part.own[1] = meshes.Id(lod->lod1);
            if (lod->lod2) part.own[2] = meshes.Id(lod->lod2);
        }
        scratchStatics_.push_back(std::move(part));
    }
    if (scratchStatics_ == statics_) return;
    // Swapping keeps both buffers' storage for the next comparison.
    std::swap(statics_, scratchStatics_);
    RebuildBatches(meshes);
}

void DrawList::Append(MeshData& out, const MeshData& data, const SubMesh& sub, const Matrix4& model, const Color& tint) {
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, (1, 1,
    // 0) becomes (0.5, 1, 0), not (2, 1, 0), before normalising.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const auto base = static_cast<std::uint32_t>(out.positions.size());
    // The vertices this sub-mesh uses, once each, in world space.
    constexpr std::uint32_t UNSEEN = ~0u;
    std::vector<std::uint32_t> remap(data.positions.size(), UNSEEN);
    std::uint32_t added = 0;
    for (std::uint32_t k = sub.firstIndex; k < sub.firstIndex + sub.indexCount; ++k) {
        const std::uint32_t v = data.indices[k];
        if (remap[v] == UNSEEN) {
            // Indices are offset past what `out` already holds: with 100 vertices there, source
            // indices 7, 9, 7 become 100, 101, 100.
            remap[v] = base + added++;
            out.positions.push_back(Vector3(model * Vector4(data.positions[v], 1.0f)));
            const Vector3 n = v < data.normals.size() ? normalMatrix * data.normals[v] : Vector3(0, 1, 0);
            // A zero normal is kept as it is, since normalising it would divide by zero.
            out.normals.push_back(glm::length(n) > 0.0f ? glm::normalize(n) : n);
            out.uvs.push_back(v < data.uvs.size() ? data.uvs[v] : Vector2(0.0f));
            const Color c = v < data.colors.size() ? data.colors[v] : Color::White();
            out.colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
            // Starts the box at the first vertex, so the default bounds do not pull it towards the
            // origin.
            if (out.positions.size() == 1) out.bounds = Bounds(out.positions.back(), Vector3(0.0f));
            out.bounds.Encapsulate(out.positions.back());
        }
        out.indices.push_back(remap[v]);
    }
}

void DrawList::RebuildBatches(const MeshStore& meshes) {
    // Changes with every rebuild, which marks anything derived from the old batches as stale.
    ++generation_;
    batches_.clear();
    // Parallel to batches_: both grow together below and share the positions stored in index.
    std::vector<std::array<LevelParts, StaticBatch::LEVELS>> parts;
    std::map<std::tuple<Cell, const Material*, bool>, std::size_t> index;
    for (const StaticPart& part : statics_) {
        const MeshData& data = meshes.Data(part.mesh);
        const Matrix4 model = part.renderer->transform().localToWorldMatrix();
        // Taken from the base mesh for every level, so all levels of a part fall in the same cell
        // and get their look from the same size.
        const Bounds world = data.bounds.Transformed(model);
        const Cell cell = Cell::Of(world.center());
        for (int level = 0; level < StaticBatch::LEVELS; ++level) {
            const bool own = level > 0 && part.own[static_cast<std::size_t>(level)] >= 0;
            const MeshData& source = own ? meshes.Data(part.own[static_cast<std::size_t>(level)]) : data;
            for (const SubMesh& sub : source.subMeshes) {
                std::shared_ptr<Material> material = SlotMaterial(part.materials, sub.materialSlot);
                const Look look = LookOf(part.renderer->gameObject(), world.size(), material.get());
                auto [it, added] = index.emplace(std::make_tuple(cell, material.get(), look.ground), batches_.size());
                if (added) {
                    batches_.push_back({cell, material, look.ground, {}, 0, {}, 0});
                    parts.emplace_back();
                }
                LevelParts& into = parts[it->second][static_cast<std::size_t>(level)];
                // Level 0 and levels with a mesh of their own are kept as they are; for other
                // levels the base mesh is gathered for simplifying. The tint is baked into the
                // vertex colours here, as batches share one instance.
                Append(level == 0 || own ? into.own : into.simplified, source, sub, model, look.instance);
                StaticBatch& batch = batches_[it->second];
                // Objects and records are noted at level 0 only, or each would be entered again
                // for the further levels. Sub-meshes of one part come in succession, so comparing
                // with the last record is enough to stop them repeating it.
                if (level > 0) continue;
                ++batch.objects;
                if (part.record && (batch.records.empty() || batch.records.back() != part.record)) batch.records.push_back(part.record);
            }
        }
    }
    // Simplifying waits until every part is in, so it runs once per batch and level over the
    // merged geometry.
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        for (std::size_t level = 0; level < StaticBatch::LEVELS; ++level) {
            MeshData& mesh = batches_[i].levels[level];
            mesh = std::move(parts[i][level].own);
            const MeshData& rest = parts[i][level].simplified;
            if (!rest.indices.empty()) {
                const MeshData simple = VertexClustering::Simplify(rest, LEVEL_CELL[level]);
                // Transform and tint were applied in the first pass, hence the identity and white
                // here.
                Append(mesh, simple, simple.subMeshes.front(), Matrix4(1.0f), Color::White());
            }
            // One sub-mesh spans all the indices, since a batch has a single material.
            mesh.subMeshes = {{0, static_cast<std::uint32_t>(mesh.indices.size()), 0}};
        }
    }
}

void DrawList::ChooseLevels(const Vector3& eye, int quality) {
    for (StaticBatch& b : batches_) {
        float d1 = LOD_DISTANCE1, d2 = LOD_DISTANCE2;
        bool registered = false;
        // The first measured record replaces the defaults, even with larger distances; later ones
        // can only lower them. Records of 40/90 and 30/120 give 30 and 90.
        for (const std::shared_ptr<const LODData>& r : b.records) {
            if (r->lodDistance2 <= 0.0f) continue;  // not measured yet
            d1 = registered ? std::min(d1, r->lodDistance1) : r->lodDistance1;
            d2 = registered ? std::min(d2, r->lodDistance2) : r->lodDistance2;
            registered = true;
        }
        // The current level goes in too, so the choice can depend on the one before. With the eye
        // inside the batch's box the distance is 0.
        b.level = DynamicLOD::Level(b.level, DistanceOutside(b.mesh().bounds, eye), d1, d2, quality, {true, true, true});
    }
}

// Keeps the order of items_, so opaque items still precede transparent ones in the result.
void DrawList::Cull(const Frustum& frustum, std::vector<const DrawItem*>& out) const {
    out.clear();
    for (const DrawItem& item : items_) {
        if (frustum.Intersects(item.bounds)) out.push_back(&item);
    }
}

}  // namespace ak
