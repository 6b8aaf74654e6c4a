// The build list (content/build.json).
#include "engine/scene/BuildList.h"
#include "fuzz/FuzzScratch.h"

// Loads the bytes from a scratch file, then looks up each loaded name again to exercise NameAt and
// IndexOf together.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ak::BuildList list = ak::BuildList::Load(ak::fuzz::FuzzScratch::Instance().Write("build.json", data, size));
    for (int i = 0; i < list.Count(); ++i) list.IndexOf(list.NameAt(i));
    return 0;
}
