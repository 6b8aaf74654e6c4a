#pragma once
// The materials of one runtime, by name. Read on first use from content/materials.json:
//
//   { "materials": [ {"name": "Road", "color": [0.2, 0.2, 0.22], "texture": "asphalt",
//                     "textureOffset": [0, 0], "floats": {"_Glossiness": 0.1},
//                     "colors": {"_EmissionColor": [1, 1, 0.8]}, "textures": {"_Detail": "grain"}} ] }
//
// "color", "texture" and "textureOffset" set the main colour ("_Color") and texture
// ("_MainTex"). A bad file writes one log line naming it and the place, and gives no materials.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace ak {

class MaterialLibrary {
public:
    // The current runtime's.
    static MaterialLibrary& Current();

    // The shared material of that name, or null.
    std::shared_ptr<Material> Find(std::string_view name);
    // Adds (or replaces) a material under its own name.
    void Add(std::shared_ptr<Material> material);
    // Reads the materials of a JSON text; false (with a log line naming `origin`) when it is bad.
    bool Parse(std::string_view text, const std::string& origin);

private:
    void LoadContentOnce();

    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
    bool contentLoaded_ = false;
};

}  // namespace ak
