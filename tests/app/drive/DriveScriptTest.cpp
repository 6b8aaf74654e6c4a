// Reading scripted drives and recordings: route entries beside timed ones, each bad line named
// by its number, recordings read back exactly as written, and the input's own words for what
// was fed read back to the same input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/drive/DriveRecording.h"
#include "app/drive/RouteStep.h"
#include "app/script/ScriptFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace ak {
namespace {

TEST(RouteStep, ReadsEachEntryAndRefusesWhatIsNone) {
    using K = RouteStep::Kind;
    // For a refused row only line and good count: the loop moves on before it looks at kind,
    // target or seconds, so their values there are fillers.
    struct Case {
        const char* line;
        bool good;
        K kind;
        const char* target;
        double seconds;
    };
    // The rows fix the edges of the wording: blanks round an entry are dropped while one inside a
    // target stays ("/Canvas/Result Panel"), and "second" reads as well as "seconds". A missing
    // target, a negative or nan wait, a wait without its unit and an unknown verb are refused.
    const Case cases[] = {
        {"start the engine", true, K::StartEngine, "", 0},
        {"  drive to Halte-01 ", true, K::DriveTo, "Halte-01", 0},
        {"drive to /Canvas/Result Panel", true, K::DriveTo, "/Canvas/Result Panel", 0},
        {"stop in the zone", true, K::StopInZone, "", 0},
        {"open the door", true, K::OpenDoor, "", 0},
        {"close the door", true, K::CloseDoor, "", 0},
        {"wait until boarded", true, K::WaitBoarded, "", 0},
        {"wait until alighted", true, K::WaitAlighted, "", 0},
        {"wait 2.5 seconds", true, K::Wait, "", 2.5},
        {"wait 1 second", true, K::Wait, "", 1},
        {"press /Canvas/DoorButton", true, K::Press, "/Canvas/DoorButton", 0},
        {"quit", true, K::Quit, "", 0},
        {"drive to", false, K::Quit, "", 0},
        {"wait -1 seconds", false, K::Quit, "", 0},
        {"wait nan seconds", false, K::Quit, "", 0},
        {"wait 3", false, K::Quit, "", 0},
        {"fly to Halte-01", false, K::Quit, "", 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<RouteStep> step = RouteStep::Parse(c.line, error);
        // An ASSERT, since the checks below dereference step for a good row.
        ASSERT_EQ(step.has_value(), c.good) << c.line << ": " << error;
        if (!step) {
            EXPECT_FALSE(error.empty()) << c.line;
            continue;
        }
        EXPECT_EQ(step->kind, c.kind) << c.line;
        EXPECT_EQ(step->target, c.target) << c.line;
        EXPECT_DOUBLE_EQ(step->seconds, c.seconds) << c.line;
    }
}

TEST(ScriptFile, KeepsRouteAndTimedEntriesApartAndNamesEachBadLine) {
    // Of the five lines the first is a comment and counts in neither list; the two with a leading
    // time go to timed, the other two to route, in their order.
    const std::optional<DriveScript> drive =
        ScriptFile::Parse("# a drive\n0.5 key down E\nstart the engine\n0.7 key up E\ndrive to Halte-01\n", "drive");
    ASSERT_TRUE(drive);
    EXPECT_EQ(drive->timed.EntryCount(), 2u);
    ASSERT_EQ(drive->route.size(), 2u);
    EXPECT_EQ(drive->route[1].target, "Halte-01");

    LogCapture log;
    EXPECT_FALSE(ScriptFile::Parse("start the engine\n0.5 key down Nope\nfly away\n", "bad"));
    EXPECT_EQ(log.Count("input script 'bad' line 2: expected a key name"), 1);
    EXPECT_EQ(log.Count("input script 'bad' line 3: expected a route entry"), 1);
}

class DriveRecordingFile : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so no file is left behind; removing a path that does not
    // exist is no error here.
    ~DriveRecordingFile() override { std::filesystem::remove(path); }
    std::optional<DriveRecording> ReadText(const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on file
        // before Read opens it.
        std::ofstream(path, std::ios::trunc) << text;
        return DriveRecording::Read(path);
    }
    // One file per process: ctest runs the cases side by side.
    std::string path = (std::filesystem::temp_directory_path() / ("ak-drive-recording-test-" + std::to_string(::getpid()) + ".rec")).string();
};

TEST_F(DriveRecordingFile, ReadsBackWhatItWrote) {
    DriveRecording rec;
    rec.seed = 7;
    // 1/45 has no exact decimal form, so a step written with too few digits would come back as
    // another float.
    rec.step = 1.0f / 45.0f;
    rec.scene = "TestTown";
    rec.build = "abc";
    // The first hash has its top bit set and needs all 64 bits, and its second input holds a blank
    // of its own. The other frame has no inputs and must still count as a frame.
    rec.frames = {{0xfedcba9876543210ull, {"key down E", "press /Canvas/DoorButton"}}, {1, {}}};
    ASSERT_TRUE(rec.Write(path));
    const std::optional<DriveRecording> back = DriveRecording::Read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seed, 7u);
    EXPECT_EQ(back->step, rec.step);  // exactly: a replay must step as the drive did
    EXPECT_EQ(back->scene, "TestTown");
    EXPECT_EQ(back->build, "abc");
    ASSERT_EQ(back->frames.size(), 2u);
    EXPECT_EQ(back->frames[0].hash, rec.frames[0].hash);
    EXPECT_EQ(back->frames[0].inputs, rec.frames[0].inputs);
}

TEST_F(DriveRecordingFile, NamesTheLineOfWhatIsWrong) {
    const std::string head = "seed 1\nstep 0.02\nscene TestTown\n";
    struct Case {
        std::string text;
        const char* message;
    };
    // The last case lacks its step altogether; no single line is at fault, so its message names
    // none.
    const Case cases[] = {
        {head + "  key down E\nframe 0 00\n", "line 4: an input before the first frame"},
        {head + "frame 0 00\nframe 2 00\n", "line 5: expected frame 1"},
        {head + "frame 0 xyz\n", "line 4: expected 'frame <number> <hash in hex>'"},
        {"seed 1\nstep 0\nscene TestTown\nframe 0 0\n", "line 2: expected a step above 0 and at most the runtime's largest step"},
        {head + "colour red\n", "line 4: expected seed, step"},
        {"seed 1\nscene TestTown\nframe 0 0\n", "a recording needs its step, its scene and at least one frame"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of 1 below is not met by a message from an
        // earlier one.
        LogCapture log;
        EXPECT_FALSE(ReadText(c.text)) << c.text;
        EXPECT_EQ(log.Count(c.message), 1) << c.text;
    }
}

// What the input hears fed, in its own words, read back by the script's parser, makes the
// same input: the recorder and the replay rest on it.
TEST(InputFeedWords, ReadBackToTheSameInput) {
    // Declared outside the block because only these strings pass from the first runtime to the
    // second.
    std::vector<std::string> heard;
    {
        Runtime runtime;
        InputState& in = Input::State();
        in.SetFeedListener([&](const std::string& entry) { heard.push_back(entry); });
        in.PressKey(KeyCode::E);
        // A third is not exact in decimal and is compared with EXPECT_EQ below, so the words must
        // carry enough digits to give back the same float.
        in.SetAxis("Vertical", 1.0f / 3.0f);
        in.MoveMouse({10.25f, 3.0f});
        // Finger 2 is the only touch, so its id differs from its index 0 in the list checked
        // below.
        in.BeginTouch(2, {5.0f, 6.0f});
        in.SetAcceleration({0.1f, -1.0f, 0.0f});
        // The listener is taken off before the runtime ends, so heard holds just the five inputs
        // above.
        in.SetFeedListener({});
    }
    Runtime runtime;
    InputState& in = Input::State();
    for (const std::string& entry : heard) {
        std::string error;
        // An entry here is the action alone, without the leading time that a line of a script file
        // has.
        const InputScript::Feed feed = InputScript::ParseAction(entry, error);
        ASSERT_TRUE(feed) << entry << ": " << error;
        feed(in);
    }
    EXPECT_TRUE(in.GetKey(KeyCode::E));
    EXPECT_EQ(in.GetAxis("Vertical"), 1.0f / 3.0f);
    EXPECT_EQ(in.mousePosition(), Vector2(10.25f, 3.0f));
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].fingerId, 2);
    EXPECT_EQ(in.acceleration(), Vector3(0.1f, -1.0f, 0.0f));
}

}  // namespace
}  // namespace ak
