// Scene and template files: the first byte picks the kind, the rest is the file. Every game
// component type is registered and templates resolve from the game's content, so field values
// and references are checked as a real scene's are. A fresh runtime per input.
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/storage/ContentFolder.h"
#include "fuzz/FuzzScratch.h"
#include "game/infra/GameTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (ak::RegisterGameTypes(), true);
    (void)registered;
    if (size == 0) return 0;
    auto& scratch = ak::fuzz::FuzzScratch::Instance();
    const bool asTemplate = data[0] & 1;
    ak::Runtime runtime(1);
    if (asTemplate) {
        // A template named like no content template, so the library reads this one.
        scratch.Write("templates/FuzzTemplate.json", data + 1, size - 1);
        ak::SceneManager::SetContentRoot(scratch.root());
        ak::SceneManager::templates().Find("FuzzTemplate");
    } else {
        const auto file = scratch.Write("scenes/Fuzz.json", data + 1, size - 1);
        ak::SceneManager::SetContentRoot(ak::ContentFolder::Root());
        ak::SceneManager::LoadSceneFile(file);
    }
    runtime.Tick(0.0f);
    return 0;
}
