/*
 * Checks the music tracks and the volume lines of the mixer. The CD tests write tones as track
 * files, either under the install disk's directory or under "music", and judge by what the fake
 * speaker heard or by what was printed. Repeats depend on window messages, so the window class
 * must be registered and the messages pumped. The mixer test needs neither sound nor files.
 */
#include "host/audio/mixer_lines.h"
#include "host/clock.h"
#include "platform/media/cd_audio.h"
#include "platform/media/tones.h"
#include "platform/shell/main_window.h"
#include "support/scratch_tree.h"
#include "support/shell.h"
#include "support/speaker.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

class ThreadedCd : public testing::Test {
protected:
    ThreadedCd() {
        ConnectSpeaker();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        RegisterWindowClass();
    }
    // The body runs before Tree is destroyed, so the music stops while its files still exist.
    ~ThreadedCd() override { StopCD(); }

    static size_t SamplesSounded() {
        // Silence is left out, so the result grows only while a track is really playing.
        return std::ranges::count_if(EverythingHeard().Samples, [](auto sample) { return sample.Left != 0; });
    }

    ScratchTree Tree;
};

TEST_F(ThreadedCd, ATrackOfTheInstallDiskRepeats) {
    std::filesystem::create_directories("disk/Music");
    setenv("VARNOK_DISC", "disk", 1);
    WriteTone("disk\\music\\Track02.wav", 500, 0.2f);
    WriteTone("disk\\music\\track03.wav", 800, 3);
    SetCDLineVolume(0.5f);

    // The track lasts 0.2 seconds, and this is 0.8 seconds' worth of samples. Only repeating can
    // reach it.
    const size_t fourTimes = host::kMixRate * 4 / 5;
    for (const double end = host::Now() + 30; SamplesSounded() < fourTimes && host::Now() < end; host::Sleep(0.02)) {
        PlayCDTrack(2);
        PumpAllMessages();
    }
    EXPECT_GE(SamplesSounded(), fourTimes);

    // The old device's last notification must not restart anything.
    host::Sleep(0.3);
    StopCD();
    PlayCDTrack(3);
    PumpAllMessages();
    const Recording next = Listen();
    // Track 3 has another pitch than the 500 Hz of track 2, which shows that the old track is not
    // the one playing.
    EXPECT_NEAR(next.Pitch(), 800, 10);
    EXPECT_NEAR(next.Left() / next.Right(), 1, 0.001);
    EXPECT_NEAR(next.Left(), kToneLevel / 2, 0.06);
}

TEST_F(ThreadedCd, AfterOneFailureTheGameGoesWithoutMusic) {
    std::filesystem::create_directory("music");
    WriteTone("music\\track03.wav", 800);
    // A play list would be a way to files outside the tree.
    ASSERT_TRUE(host::WriteFile("music\\track02.wav", AsBytes("ffconcat version 1.0\nfile track03.wav\n")));
    EXPECT_EQ(Printed([] { PlayCDTrack(2); }), "Error cd 3\n");
    StopCD();
    // There is no track 4 either, yet nothing is printed: the first failure is remembered, even
    // across StopCD.
    EXPECT_EQ(Printed([] { PlayCDTrack(4); }), "");
}

TEST_F(ThreadedCd, NoDisk) {
    EXPECT_EQ(Printed([] { PlayCDTrack(2); }), "Error open cd\n");
}

TEST(MixerLines, VolumesGoToTheFirstActiveSourceLine) {
    using enum host::Line;
    host::MixerDestinations = {
        {{{5, WaveOut, false}, {6, WaveOut, true, false}}},
        {{{7, WaveOut, true, true, {{true, false, 100, 300}, {true, true}, {false}}}, {8, WaveOut}}}};
    // The control runs from 100 to 300, so a half gives 100 + 0.5 * 200 = 200. Fractions outside 0
    // to 1 stop at the ends.
    for (const auto& [fraction, volume] : {std::pair(0.5f, 200u), {2.0f, 300u}, {-1.0f, 100u}}) {
        EXPECT_THAT(Printed([fraction = fraction] { SetWaveLineVolume(fraction); }),
                    testing::StartsWith("wavline=7\n"));
        EXPECT_EQ(host::LineVolume(WaveOut), volume);
    }
    EXPECT_EQ(Printed([] { SetCDLineVolume(0); }), "cdline=-1\n");
    EXPECT_EQ(host::LineVolume(CompactDisc), host::kFullLineVolume);
}

} // namespace
