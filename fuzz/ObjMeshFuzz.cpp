// Wavefront OBJ model files (content/meshes/<name>.obj).
#include "app/render/ObjMesh.h"
#include "fuzz/FuzzScratch.h"

// Parses the input in memory as an OBJ model and ignores the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ak::ObjMesh::Parse(ak::fuzz::Text(data, size), "model.obj");
    return 0;
}
