#pragma once
// The triangles of every distinct mesh handle the front end has met, by a small id: a built
// mesh's MeshData from MeshLibrary, else content/meshes/<name>.obj, else (primitives and unbuilt
// assets) MeshBuilder's shape. Made on first use and kept; no OpenGL here, so the renderer's
// grouping can be tested without a display.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshData.h"

namespace ak {

class MeshStore {
public:
    // The same id for equal handles (shape, name, bounds) as long as the library gives the same
    // triangles for the name.
    int Id(const Mesh& mesh);
    const MeshData& Data(int id) const { return *meshes_[static_cast<std::size_t>(id)]; }
    std::size_t size() const { return meshes_.size(); }

private:
    using Key = std::tuple<int, std::string, float, float, float, float, float, float, const MeshData*>;

    std::map<Key, int> ids_;
    std::vector<std::shared_ptr<const MeshData>> meshes_;
};

}  // namespace ak
