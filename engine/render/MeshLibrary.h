#pragma once
// The meshes of one runtime, by name: the primitives "Cube", "Sphere", "Cylinder", "Capsule",
// "Plane" at their usual sizes, and those of content/meshes.json:
//
//   { "meshes": [ {"name": "BusBody", "primitive": "box", "size": [2.5, 3.4, 12]},
//                 {"name": "Lamp", "primitive": "cylinder", "diameter": 0.2, "height": 6},
//                 {"name": "BumperA", "asset": "bumper_a", "center": [0, 0.5, 6], "size": [2.5, 0.6, 0.4]} ] }
//
// A bad file writes one log line naming it and the place, and adds none of its meshes.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace ak {

class MeshLibrary {
public:
    static MeshLibrary& Current();

    std::optional<Mesh> Find(std::string_view name);
    void Add(std::string name, Mesh mesh);
    bool Parse(std::string_view text, const std::string& origin);

private:
    void LoadContentOnce();

    std::map<std::string, Mesh, std::less<>> meshes_;
    bool contentLoaded_ = false;
};

}  // namespace ak
