// The audio item list (content/audio/items.json).
#include "fuzz/FuzzScratch.h"
#include "packages/audio/AudioLibrary.h"

// Hands the bytes straight to the audio list parser as text, without a scratch file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ak::AudioLibrary::Parse(ak::fuzz::Text(data, size), "items.json");
    return 0;
}
