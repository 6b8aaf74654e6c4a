/*
 * Plays sounds through the toolkit's static calls and reads what reached the audio backend, which
 * here records every start, stop and mute instead of making sound. Each fixture test owns a
 * runtime and a toolkit with a small library parsed from text; ticking the runtime moves the
 * sounds on. The last test leaves the fixture aside and checks the game's real content.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "packages/audio/AudioToolkit.h"
#include "packages/audio/RecordingAudioBackend.h"

namespace ak::test {
namespace {

using Kind = RecordingAudioBackend::Kind;

// The tests rely on these values: Bus_Door has half volume and lasts one second, Rain loops and
// has no length, and a series is numbered from 1, so Klakson-1 to Klakson-3 exist.
AudioLibrary Library() {
    auto library = AudioLibrary::Parse(R"({
        "items": [ {"name": "Bus_Door", "clip": "door", "volume": 0.5, "length": 1.0},
                   {"name": "Rain", "clip": "rain", "loop": true} ],
        "series": [ {"prefix": "Klakson-", "count": 3, "clip": "horn_{n}", "category": "Klakson", "length": 2.0},
                    {"prefix": "Telolet-", "count": 2, "category": "Telolet", "length": 2.0} ]
    })", "test");
    EXPECT_TRUE(library.has_value());
    return std::move(*library);
}

// The toolkit is declared after the runtime and so is destroyed before it.
struct AudioFixture : ::testing::Test {
    Runtime rt;
    RecordingAudioBackend* backend = nullptr;
    std::unique_ptr<AudioToolkit> toolkit;

    AudioFixture() {
        auto recording = std::make_unique<RecordingAudioBackend>();
        // The raw pointer is taken before ownership moves to the toolkit, and is valid only as
        // long as the toolkit lives.
        backend = recording.get();
        toolkit = std::make_unique<AudioToolkit>(Library(), std::move(recording));
    }
    void Seconds(float s) {
        for (float t = 0; t < s; t += 0.02f) rt.Tick(0.02f);
    }
};

TEST_F(AudioFixture, PlayScalesTheItemVolumeAndEndsAfterItsLength) {
    AudioToolkit::Play("Bus_Door", 0.5f);
    ASSERT_EQ(backend->entries.size(), 1u);
    EXPECT_EQ(backend->entries[0].voice.clip, "door");
    // The item's volume 0.5 times the call's 0.5.
    EXPECT_FLOAT_EQ(backend->entries[0].heardVolume, 0.25f);
    EXPECT_FALSE(backend->entries[0].voice.positioned);
    Seconds(1.2f);
    EXPECT_EQ(backend->Count(Kind::Stop, "Bus_Door"), 1);
    EXPECT_FALSE(toolkit->IsPlaying("Bus_Door"));
}

TEST_F(AudioFixture, AnAttachedSoundFollowsItsNodeAndStopsWithIt) {
    GameObject& bus = GameObject::Create("bus");
    AudioToolkit::PlayAttached("Rain", bus);
    // Moved after the sound began, so the position seen below can only come from following the
    // node.
    bus.transform().SetPosition({5, 0, 0});
    rt.Tick(0.02f);
    ASSERT_FALSE(backend->lastPositions.empty());
    EXPECT_EQ(backend->lastPositions.back(), (Vector3{5, 0, 0}));
    EXPECT_EQ(backend->entries[0].voice.attachedTo.Get(), &bus);
    // Rain loops without a length, so it would not end by itself; the stop counted below comes
    // from losing the bus.
    Destroy(bus);
    rt.Tick(0.02f);
    rt.Tick(0.02f);
    EXPECT_EQ(backend->Count(Kind::Stop, "Rain"), 1);
}

TEST_F(AudioFixture, StopItemAndStopCategoryStopWhatPlaysOfThem) {
    AudioToolkit::Play("Klakson-1");
    AudioToolkit::Play("Klakson-3");
    AudioToolkit::Play("Telolet-2");
    AudioToolkit::Play("Rain");
    AudioToolkit::StopCategory("Klakson", 0.0f);
    // Both stops are recorded before any tick. Klakson-2 was never played and adds none.
    EXPECT_EQ(backend->Count(Kind::Stop), 2);
    EXPECT_FALSE(toolkit->IsPlaying("Klakson-1"));
    EXPECT_FALSE(toolkit->IsPlaying("Klakson-3"));
    EXPECT_TRUE(toolkit->IsPlaying("Telolet-2"));
    AudioToolkit::Stop("Rain");
    EXPECT_FALSE(toolkit->IsPlaying("Rain"));
    EXPECT_TRUE(toolkit->IsPlaying("Telolet-2"));
}

TEST_F(AudioFixture, MuteAllSilencesEverythingWhileSet) {
    AudioToolkit::MuteAll(true);
    AudioToolkit::Play("Bus_Door");
    AudioToolkit::MuteAll(false);
    AudioToolkit::Play("Bus_Door");
    EXPECT_EQ(backend->Count(Kind::Mute), 1);
    EXPECT_EQ(backend->Count(Kind::Unmute), 1);
    // Mutes are entries too: 0 is the mute, 1 the first start, 2 the unmute and 3 the second
    // start. A sound played while muted is still started, but at volume 0.
    EXPECT_EQ(backend->entries[1].heardVolume, 0.0f);
    EXPECT_FLOAT_EQ(backend->entries[3].heardVolume, 0.5f);
}

TEST_F(AudioFixture, AnUnknownItemPlaysNothingAndIsReportedOncePerName) {
    LogCapture log;
    AudioToolkit::Play("Klakson-9");
    AudioToolkit::Play("Klakson-9");
    AudioToolkit::Play("Nope");
    EXPECT_TRUE(backend->entries.empty());
    // Two plays of the same unknown name give one log line; a different name gets its own.
    EXPECT_EQ(log.Count("Klakson-9"), 1);
    EXPECT_EQ(log.Count("Nope"), 1);
}

// Guards the names that game code plays: a name missing from the content would play nothing and
// show only as a log line.
TEST(AudioLibrary, TheGamesContentDefinesEveryItemItPlays) {
    const auto library = AudioLibrary::LoadDefault();
    ASSERT_TRUE(library.has_value());
    for (const char* name : {"Empty_Fuel", "Bus_Door", "Bus_Brake", "Spok2", "Winker_1", "Winker_2", "Wiper_Up",
                             "Wiper_Down", "Use_Money", "Get_Money", "Button_OK", "Bocah_Cheer", "Police_Peluit",
                             "Rain", "Thunder", "Camera_Click", "Klakson-1", "Telolet-1", "Telolet-2"}) {
        EXPECT_NE(library->Find(name), nullptr) << name;
    }
    // StopCategory finds its sounds by category, so the horns need theirs set in the content.
    EXPECT_EQ(library->Find("Klakson-1")->category, "Klakson");
    EXPECT_EQ(library->Find("Telolet-1")->category, "Telolet");
}

}  // namespace
}  // namespace ak::test
