#pragma once
// Checks of a built mesh that hold for any closed part: every edge is shared by exactly two
// triangles running it in opposite directions, the enclosed volume is positive (triangles wind
// outwards) and every vertex normal leans the way its triangle faces.

#include <string>

#include "engine/render/MeshData.h"

namespace ak::test {

// Empty when all hold, else what failed first.
std::string ClosedOutwardFault(const MeshData& mesh);
// The volume enclosed by a closed mesh (positive when it winds outwards).
float EnclosedVolume(const MeshData& mesh);
// Whether every texture coordinate lies in [lo, hi] on both axes.
bool UvsWithin(const MeshData& mesh, float lo, float hi);

}  // namespace ak::test
