// The material and mesh lists (content/materials.json, content/meshes.json).
#include "engine/core/Runtime.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = ak::fuzz::Text(data, size);
    ak::Runtime runtime(1);
    ak::MaterialLibrary::Current().Parse(text, "materials.json");
    ak::MeshLibrary::Current().Parse(text, "meshes.json");
    return 0;
}
