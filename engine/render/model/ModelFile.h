#pragma once
// Model descriptions: content/models/*.json, one file per family of models, read in file-name
// order and built once when the mesh library first loads its content. A file:
//
//   { "models": [ {"name": "Bench", "slots": ["Wood", "Metal"], "parts": [
//       {"box": [1.8, 0.08, 0.45], "bevel": 0.02, "at": [0, 0.45, 0], "slot": "Wood"},
//       {"cylinder": [0.03, 0.45], "at": [0.8, 0.22, 0.18], "slot": "Metal", "mirror": "x",
//        "repeat": [2, 0, 0, -0.36]} ]} ] }
//
// Shapes: "box" [w,h,d] (+"bevel"), "extrude" outline [[x,y],...] (+"depth", "axis" x|y|z, the
// axis it is pushed along, "wallUv" where its walls' coordinates land), "lathe" outline
// [[r,y],...] (+"smooth", "planar"), "cylinder"
// [r,h], "cone" [bottom r, top r, h], "sphere" r (+"rings"), "sweep" path [[x,y,z],...] (+"radius"
// one number or one per point), "sides" for round ones; "model" names a model built before it
// (in this file or an earlier one), its slots landing on this model's slots of the same place;
// "group" is a list of parts placed together. Every part may carry "at", "rot" (degrees), "scale", "slot"
// (a name from "slots", else the group's, else the first), "color" (multiplies the group's),
// "uv" [u0,v0,u1,v1] (where its 0..1 texture coordinates land), "mirror" "x"|"y"|"z" (adds a
// copy mirrored across that plane of the parent's space), "repeat" [count, dx, dy, dz] and
// "turn" [x, y, z] (degrees each repeated copy turns further about its "at").
//
// A bad file writes one log line naming it, the JSON path and what was expected there, and
// adds none of its models.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/MeshData.h"

namespace ak {

class MeshLibrary;

class ModelFile {
public:
    using Built = std::map<std::string, std::shared_ptr<const MeshData>, std::less<>>;

    // Builds the models of one file into `built`, where earlier models are found by name.
    static bool Parse(std::string_view text, const std::string& origin, Built& built);
    // Every file of content/models into the library.
    static void LoadContent(MeshLibrary& library);
};

}  // namespace ak
