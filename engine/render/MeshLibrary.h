#pragma once
// The meshes of one runtime, by name: the primitives "Cube", "Sphere", "Cylinder", "Capsule",
// "Plane" at their usual sizes, and those of content/meshes.json:
//
//   { "meshes": [ {"name": "BusBody", "primitive": "box", "size": [2.5, 3.4, 12]},
//                 {"name": "Lamp", "primitive": "cylinder", "diameter": 0.2, "height": 6},
//                 {"name": "BumperA", "asset": "bumper_a", "center": [0, 0.5, 6], "size": [2.5, 0.6, 0.4]} ] }
//
// A bad file writes one log line naming it and the place, and adds none of its meshes.
//
// The models of content/models (see model/ModelFile.h) are built with the content.
// Built meshes (the model kit's) carry their triangles: AddData registers them as an asset
// handle with their bounds, and Data gives the front end the triangles of that name.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/render/MeshData.h"

namespace ak {

class MeshLibrary {
public:
    static MeshLibrary& Current();

    std::optional<Mesh> Find(std::string_view name);
    void Add(std::string name, Mesh mesh);
    bool Parse(std::string_view text, const std::string& origin);
    // Adds (or replaces) a built mesh, findable as Mesh::Asset(name, data->bounds).
    void AddData(std::string name, std::shared_ptr<const MeshData> data);
    // The triangles of a built mesh; null for primitives and unbuilt assets.
    std::shared_ptr<const MeshData> Data(std::string_view name);

private:
    void LoadContentOnce();

    std::map<std::string, Mesh, std::less<>> meshes_;
    std::map<std::string, std::shared_ptr<const MeshData>, std::less<>> data_;
    bool contentLoaded_ = false;
};

}  // namespace ak
