#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/drive/DriveRecording.h"
#include "engine/core/Log.h"

namespace ak::test {
namespace {

struct BadStep {
    const char* step;
};

class DriveRecordingStep : public ::testing::TestWithParam<BadStep> {};

// A step the runtime would clamp would replay a different drive from the one recorded.
TEST_P(DriveRecordingStep, OutsideTheRuntimesRangeIsRefusedWithItsLine) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / ("drive-" + std::to_string(::getpid()) + ".rec");  // cases run side by side
    std::ofstream(file, std::ios::trunc) << "seed 1\nstep " << GetParam().step << "\nscene Hello\nframe 0 00ff\n";
    LogCapture log;
    EXPECT_FALSE(DriveRecording::Read(file.string()).has_value());
    EXPECT_TRUE(log.Contains(file.string() + " line 2: expected a step above 0 and at most the runtime's largest step"));
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Steps, DriveRecordingStep,
                         ::testing::Values(BadStep{"0.5"}, BadStep{"0"}, BadStep{"nan"}, BadStep{"inf"}, BadStep{"-0.02"}));

}  // namespace
}  // namespace ak::test
