// The list download's answer: stored as it came under "HokiList" and read back unchanged.
#include <cstdlib>

#include "fuzz/FuzzScratch.h"
#include "packages/savefile/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool folder = (::setenv("ANTARKOTA_DATA_DIR", ak::fuzz::FuzzScratch::Instance().root().c_str(), 1), true);
    (void)folder;
    const std::string_view answer = ak::fuzz::Text(data, size);
    ak::PlayerPrefs::SetString("HokiList", answer);
    if (ak::PlayerPrefs::GetString("HokiList") != answer) std::abort();
    return 0;
}
