/*
 * Looks up a GPU vertex buffer by a text key made from the handle, and on a miss fills and stores
 * one. An asset's triangles are sought in the mesh library first, then in its OBJ file, and
 * MeshBuilder's shape is the last resort.
 */
#include "app/render/MeshCache.h"

#include "app/render/MeshBuilder.h"
#include "app/render/ObjMesh.h"
#include "engine/render/MeshLibrary.h"
#include "engine/storage/ContentFolder.h"

namespace ak {

std::string MeshCache::KeyOf(const Mesh& mesh) {
    const Vector3 s = mesh.bounds().size();
    const Vector3 c = mesh.bounds().center();
    // to_string keeps six decimals, so sizes or centres that differ by less share one buffer.
    return std::to_string(static_cast<int>(mesh.shape())) + ":" + mesh.name() + ":" + std::to_string(s.x) + "," +
           std::to_string(s.y) + "," + std::to_string(s.z) + "@" + std::to_string(c.x) + "," + std::to_string(c.y) +
           "," + std::to_string(c.z);
}

const GlVertexBuffer& MeshCache::Get(const Mesh& mesh) {
    const std::string key = KeyOf(mesh);
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return *it->second;
    std::vector<MeshVertex> vertices;
    if (const auto built = mesh.shape() == MeshShape::Asset ? MeshLibrary::Current().Data(mesh.name()) : nullptr) {
        for (const std::uint32_t i : built->indices) vertices.push_back({built->positions[i], built->uvs[i]});
    } else if (mesh.shape() == MeshShape::Asset) {
        vertices = ObjMesh::Load(ContentFolder::Path("meshes/" + mesh.name() + ".obj")).value_or(std::vector<MeshVertex>{});
    }
    if (vertices.empty()) vertices = MeshBuilder::ForMesh(mesh);
    auto buffer = std::make_unique<GlVertexBuffer>(std::initializer_list<int>{3, 2});
    buffer->Upload(std::span<const MeshVertex>(vertices));
    // The map owns the buffer through a pointer, so the returned reference survives later
    // insertions.
    return *meshes_.emplace(key, std::move(buffer)).first->second;
}

}  // namespace ak
