// Scripted drives (timed and route entries), in both forms: the first byte picks the text or
// the JSON file.
#include "app/script/ScriptFile.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* name = data[0] & 1 ? "script.json" : "script.txt";
    const auto file = ak::fuzz::FuzzScratch::Instance().Write(name, data + 1, size - 1);
    std::optional<ak::DriveScript> script = ak::ScriptFile::Load(file.string());
    if (!script) return 0;
    ak::Runtime runtime(1);  // a quit entry asks the runtime
    for (int frame = 0; frame < 8; ++frame) script->timed.Advance(ak::Input::State(), 0.5f);
    return 0;
}
