// The content lists read through the shared asset-list reader: materials, meshes, models, rigs
// and road signs (content/materials.json, meshes.json, models/*.json, rigs.json, signs.json).
#include "engine/anim/RigLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/TextureAssets.h"
#include "engine/render/model/ModelFile.h"
#include "engine/render/texture/CodeTextures.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = ak::fuzz::Text(data, size);
    ak::Runtime runtime(1);
    ak::MaterialLibrary::Current().Parse(text, "materials.json");
    ak::MeshLibrary::Current().Parse(text, "meshes.json");
    ak::RigLibrary::Current().Parse(text, "rigs.json");
    ak::ModelFile::Built built;
    ak::ModelFile::Parse(text, "models.json", built);
    ak::CodeTextures::PaintSigns(text, "signs.json", ak::TextureAssets::Current());
    return 0;
}
