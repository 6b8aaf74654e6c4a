/*
 * Numbers mesh handles in the order they are first met and keeps their triangles at that position
 * in a list.
 */
#include "app/render/MeshStore.h"

#include "app/render/MeshBuilder.h"
#include "app/render/ObjMesh.h"
#include "engine/render/MeshLibrary.h"
#include "engine/storage/ContentFolder.h"

namespace ak {
namespace {

std::shared_ptr<const MeshData> Build(const Mesh& mesh) {
    if (mesh.shape() == MeshShape::Asset) {
        if (std::optional<MeshData> obj = ObjMesh::Load(ContentFolder::Path("meshes/" + mesh.name() + ".obj"))) {
            return std::make_shared<const MeshData>(std::move(*obj));
        }
    }
    return std::make_shared<const MeshData>(MeshBuilder::ForMesh(mesh));
}

}  // namespace

int MeshStore::Id(const Mesh& mesh) {
    std::shared_ptr<const MeshData> built =
        mesh.shape() == MeshShape::Asset ? MeshLibrary::Current().Data(mesh.name()) : nullptr;
    const Vector3 c = mesh.bounds().center(), e = mesh.bounds().extents();
    // The library's pointer is part of the key, so replaced triangles get a new id. The list
    // shares ownership of them, so a stored address cannot be reused by other data.
    const Key key{static_cast<int>(mesh.shape()), mesh.name(), c.x, c.y, c.z, e.x, e.y, e.z, built.get()};
    const auto it = ids_.find(key);
    if (it != ids_.end()) return it->second;
    const int id = static_cast<int>(meshes_.size());
    // The key took its raw pointer before this move empties `built`.
    meshes_.push_back(built ? std::move(built) : Build(mesh));
    ids_.emplace(key, id);
    return id;
}

}  // namespace ak
