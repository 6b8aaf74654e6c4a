#pragma once
// The textures drawn by code when a runtime first asks for one (see TextureAssets):
//   "Livery00".."Livery11"  a bus side 512×256: the glass band in the top 14 % (v 0..0.14,
//                           window pillars drawn in), the livery below (v 0.16..1)
//   "Rims"                  4 × 2 rim faces of 128 px; a rim maps page 0 (u 0..0.25, v 0..0.5)
//                           and its material's offset pages through the others
//   "Lamp"                  lamp glass: unlit in the top half, lit from v 0.56
//   "Road", "Zebra"         a two-lane carriageway 10 m wide, markings along v; a zebra crossing
//   "OfficeWindows", "ShopFront", "HouseWall", "RoofTiles", "Dashboard", "Tread"
// and one sign per entry of content/signs.json:
//   { "signs": [ {"name": "SignHalte", "lines": ["HALTE"], "background": [0.1, 0.3, 0.7],
//                 "color": [1, 1, 1], "size": [256, 96]} ] }
// A bad signs file writes one log line naming the place and adds no sign.

#include <string>
#include <string_view>
#include <vector>

namespace ak {

class TextureAssets;

class CodeTextures {
public:
    static constexpr int LIVERY_COUNT = 12;
    static std::string LiveryName(int index);

    static void PaintAll(TextureAssets& into);
    // The signs of a signs file; false (with the log line) when it is bad.
    static bool PaintSigns(std::string_view text, const std::string& origin, TextureAssets& into);
};

}  // namespace ak
