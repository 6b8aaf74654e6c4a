// Drive recordings (--replay files).
#include "app/drive/DriveRecording.h"
#include "fuzz/FuzzScratch.h"

// Writes the bytes to a scratch file first, because the recording reader is given a path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ak::DriveRecording::Read(ak::fuzz::FuzzScratch::Instance().Write("drive.rec", data, size).string());
    return 0;
}
