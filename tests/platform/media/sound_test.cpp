/*
 * Plays generated tones through the sound channels and measures what the fake speaker hears.
 * PlayFX makes a channel in VChaList for a sound and a project, and UpdateSoundChannels then
 * decides from distance, speed and the channel limit what is audible. Changes to a project are
 * therefore heard only after an update, which Hear and Heard make first. Background loads finish
 * on their own and are answered during a later update. The remaining tests cover saving, damaged
 * files and devices that fail.
 */
#include "host/audio/mixer.h"
#include "host/clock.h"
#include "platform/media/cd_audio.h"
#include "platform/media/sound_channels.h"
#include "platform/media/tones.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"
#include "support/shell.h"
#include "support/speaker.h"
#include "world/projects.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using enum SoundFlag;

constexpr float kRange = 0.5f; // 4000 units

class Sounds : public testing::Test {
protected:
    Sounds() {
        ConnectSpeaker();
        WriteTone("a.wav", 1000);
        WriteTone("b.wav", 400);
        // The first project taken is the one that serves as camera, so this must come before a
        // test takes its sources.
        GetProject(); // the camera
        SoundUpdateHold = false;
        // The speaker must be connected and the tone files written before sound starts.
        EXPECT_TRUE(InitSound(2, 16, 16000, 8));
    }
    ~Sounds() override { ShutdownSound(); }

    static void Move(Project& project, Vec3 position) { project.Position.R = project.Position.P = position; }
    static Project& At(Vec3 position) {
        Project& project = GetProject();
        Move(project, position);
        return project;
    }
    static Recording Hear() {
        // Without this update the recording would still have the volumes from before the last
        // move.
        UpdateSoundChannels();
        return Listen();
    }
    static std::vector<Project*> Heard() {
        UpdateSoundChannels();
        std::vector<Project*> projects;
        for (const VCha& channel : VChaList) {
            // The result follows the order of VChaList, not loudness, and tests that compare lists
            // rely on that.
            if (channel.Playing) projects.push_back(channel.Project);
        }
        return projects;
    }

    ScratchTree Tree;
};
using ThreadedSounds = Sounds;

TEST_F(Sounds, PlaceAndDistanceAreHeard) {
    Project& source = At({});
    PlayFX("a.wav", source, 1, kRange, Looping);
    const Recording here = Hear();
    EXPECT_NEAR(here.Left(), kToneLevel, 0.01);
    EXPECT_EQ(here.Left(), here.Right());
    EXPECT_NEAR(here.Pitch(), 1000, 10);

    // Half way out the volume is a quarter, which is 20 dB less; the far ear gets 10 dB less again.
    Move(source, {-2000, 0, 0});
    const Recording left = Hear();
    // As amplitudes, 20 dB less is 10^(-20/20) = 0.1 and 10 dB less is 10^(-10/20) = 0.316.
    EXPECT_NEAR(left.Left() / here.Left(), 0.1, 0.003);
    EXPECT_NEAR(left.Right() / left.Left(), 0.317, 0.01);
    // Turning the camera's right side round swaps the ears, so the right one now gets what the
    // left one got.
    Camera().Right.R = {-1, 0, 0};
    EXPECT_NEAR(Hear().Right(), left.Left(), 0.001);

    // One unit beyond the range of 4000 must be silent.
    Move(source, {0, 0, 4001});
    EXPECT_EQ(Hear().Left(), 0);
    Move(source, {});
    SetWaveLineVolume(0.5f);
    EXPECT_NEAR(Hear().Left(), kToneLevel / 2, 0.01);
    MuteAllChannels();
    // Listens without an update, because muting has to take effect at once.
    EXPECT_EQ(Listen().Left(), 0);
}

TEST_F(Sounds, SpeedAndDriveChangeThePitch) {
    // Velocity counts units for each tick, so 600 units a second are divided by the ticks in a
    // second.
    constexpr float kTenthOfSound = 600 / kTicksPerSecond;
    Project& source = At({0, 0, 100});
    PlayFX("a.wav", source, 1, kRange, Looping | EnginePitch);
    const struct {
        float Speed, Drive, Pitch;
    } kCases[] = {{-kTenthOfSound, 0, 1100}, {kTenthOfSound, 0, 900}, {0, -1, 1750}, {1e6f, 0, 125}};
    for (const auto& [speed, drive, pitch] : kCases) {
        source.Velocity = {0, 0, speed};
        source.Drive = drive;
        EXPECT_NEAR(Hear().Pitch(), pitch, 12);
    }
}

TEST_F(Sounds, DifferentSoundsComeBeforeSecondCopies) {
    Project &far = At({0, 0, 900}), &near = At({0, 0, 100}), &middle = At({0, 0, 500}), &other = At({0, 0, 1000});
    for (Project* project : {&far, &near, &middle}) PlayFX("a.wav", *project, 1, kRange, Looping);
    PlayFX("b.wav", other, 1, kRange, Looping);

    SetMaxSoundChannels(3);
    // The far copy of a.wav at 900 is nearer than b.wav at 1000 and still loses its place, because
    // the best channel of each sound goes before further copies of one.
    EXPECT_THAT(Heard(), testing::ElementsAre(&near, &middle, &other));
    SetMaxSoundChannels(2);
    EXPECT_THAT(Heard(), testing::ElementsAre(&near, &other));
    SetMaxSoundChannels(1);
    // With a single channel left, the nearer sound wins: first a.wav at 100, then b.wav once it
    // has moved to the camera.
    EXPECT_NEAR(Hear().Pitch(), 1000, 10);
    Move(other, {});
    EXPECT_NEAR(Hear().Pitch(), 400, 10);
    SetMaxSoundChannels(0);
    EXPECT_EQ(Hear().Left(), 0);
}

TEST_F(Sounds, ChannelsLiveAsLongAsTheyShould) {
    Project &near = At({}), &far = At({5000, 0, 0});
    // All of this is out of range at 5000. The second request with volume 1 joins the loop that is
    // already there, while 0.5 makes one of its own.
    for (const float volume : {1.0f, 1.0f, 0.5f}) PlayFX("A.WAV", far, volume, kRange, Looping);
    PlayFX("b.wav", far, 1, kRange);
    EXPECT_THAT(Heard(), testing::IsEmpty());
    EXPECT_EQ(VChaList.size(), 2u) << "one loop for each volume, and no shot out of range";

    // None of these three matches a channel by both name and project, so nothing may change.
    StopFX("b.wav", far);
    StopFX("a.wav", near);
    StopFX("unknown.wav", far);
    EXPECT_EQ(VChaList.size(), 2u);
    StopFX("a.wav", far);
    EXPECT_TRUE(VChaList.empty());
    PlayFX("a.wav", far, 1, kRange, Looping);
    PlayFX("b.wav", far, 1, kRange);
    PlayFX("a.wav", near, 1, kRange, Looping);
    StopFX({}, far);
    EXPECT_EQ(VChaList.size(), 1u) << "without a name, every sound of the project and no other";
    StopFX("a.wav", near);
    EXPECT_TRUE(VChaList.empty());

    WriteTone("short.wav", 1000, 0.1f);
    // No channel may sound now, so the shot of 0.1 seconds has to run out by the clock and not by
    // its playback. The loop stays.
    SetMaxSoundChannels(0);
    PlayFX("short.wav", near, 1, kRange);
    PlayFX("a.wav", near, 1, kRange, Looping);
    host::Sleep(0.12);
    UpdateSoundChannels();
    EXPECT_EQ(VChaList.size(), 1u) << "a shot runs out even unheard";
    // Giving back a project must take its channels along, as they point to it.
    FreeProject(near);
    EXPECT_TRUE(VChaList.empty());
}

TEST_F(Sounds, OfTwoEquallyLoudShotsTheLaterIsHeard) {
    WriteTone("long.wav", 1000, 30);
    Project &first = At({100, 0, 0}), &second = At({-100, 0, 0});
    SetMaxSoundChannels(1);
    PlayFX("long.wav", first, 1, kRange);
    // The two shots differ only in when they were started, so there must be some time between
    // them.
    host::Sleep(0.02);
    PlayFX("long.wav", second, 1, kRange);
    // After the swap the later shot stands first in the list. Choosing simply the last entry would
    // now give the wrong one.
    std::swap(VChaList[0], VChaList[1]);
    EXPECT_THAT(Heard(), testing::ElementsAre(&second));
}

TEST_F(Sounds, LoopsSurviveASavedGame) {
    Project& source = At({});
    PlayFX("a.wav", source, 0.5f, 0.25f, Looping | EnginePitch);
    PlayFX("b.wav", source, 1, 1);
    ByteWriter out;
    SaveLoopingSounds(out);
    Bytes saved = out.Data();
    // A count of four bytes and one record of 130. The shot of b.wav is not saved, since only
    // loops are.
    ASSERT_EQ(saved.size(), 4u + 130);
    EXPECT_EQ(AsText(saved).substr(0, 12), std::string_view("\1\0\0\0\1\0a.wav\0", 12));
    EXPECT_EQ(saved[4 + 67], 5);
    // The range of 0.25 and, eight bytes on, the base volume of 0.5, both as floats with the
    // lowest byte first.
    EXPECT_EQ(AsText(saved).substr(4 + 86, 12), std::string_view("\0\0\x80\x3e\0\0\0\0\0\0\0\x3f", 12));

    const auto load = [&] {
        // The loops from before are stopped, so what is in the list afterwards can come only from
        // the saved bytes.
        StopProjectSounds(source);
        ByteReader in(saved, "sg0.dat");
        LoadLoopingSounds(in);
        EXPECT_TRUE(in.AtEnd());
    };
    load();
    ASSERT_EQ(VChaList.size(), 1u);
    const VCha& loop = VChaList[0];
    EXPECT_EQ(std::tuple(loop.Project, loop.BaseVolume, loop.Range, loop.Sound->Flags),
              std::tuple(&source, 0.5f, 0.25f, Looping | EnginePitch));
    saved[4] = 200; // no such project
    load();
    EXPECT_TRUE(VChaList.empty());
    // The count now promises a second record that is not there, and the fatal message must name
    // the file.
    saved[0] = 2;
    EXPECT_THAT(FatalText(load), HasSubstr("sg0.dat"));
}

TEST_F(Sounds, ThePreloadListKeepsWhatIsWhole) {
    // An entry is a name, its closing zero and four bytes of flags, so the two make 10 + 10 = 20
    // bytes.
    const std::string whole("b.wav\0\1\0\0\0a.wav\0\0\0\0\0", 20);
    // The first damage breaks off inside the flags. The second is complete, but its name of 70
    // letters is too long and would be fatal in LoadFX.
    for (const std::string& damage : {std::string("a.wav\0\1", 7), std::string(70, 'x') + std::string(5, '\0')}) {
        ASSERT_TRUE(host::WriteFile("scache.bin", AsBytes(whole + damage)));
        PreloadSounds("scache.bin");
        SavePreloadList("scache.bin");
        // The second round loads sounds that are already in the table, and they must not be listed
        // twice.
        EXPECT_EQ(AsText(*host::ReadFile("scache.bin")), whole);
    }
}

TEST_F(Sounds, AnUnreadableFileIsPassedOver) {
    // Stereo, 8 bits, 1000 Hz, behind a chunk of odd length.
    const std::string_view good("RIFF\0\0\0\0WAVEnote\1\0\0\0x\0fmt \20\0\0\0\1\0\2\0\xe8\3\0\0\xd0\7\0\0\2\0\10\0"
                                "data\x64\0\0\0",
                                54);
    const auto write = [&](size_t at, std::string_view patch, size_t samples = 100) {
        const std::string file = std::string(good).replace(at, patch.size(), patch) + std::string(samples, 'x');
        ASSERT_TRUE(host::WriteFile("x.wav", AsBytes(file)));
    };
    // In order: wrong file mark, wrong form, no format chunk, a format chunk of 14 bytes, a coding
    // other than PCM, three channels, a rate of 0, 24 bits, a byte more data than the file has,
    // and data shorter than one stereo sample of 2 bytes.
    const std::pair<size_t, std::string_view> kDamage[] = {{0, "RIFX"},  {8, "AVI "}, {22, "fmx "},      {26, "\16"},
                                                           {30, "\2"},   {32, "\3"},  {34, {"\0\0", 2}}, {44, "\30"},
                                                           {50, "\x65"}, {50, "\1"}};
    for (const auto& [at, patch] : kDamage) {
        write(at, patch);
        EXPECT_THAT(Printed([] { PlayFX("x.wav", Camera(), 1, 1); }), HasSubstr("Could not load sound: x.wav")) << at;
        EXPECT_EQ(CheckWAVLength("x.wav"), 0);
    }
    write(0, "");
    EXPECT_EQ(CheckWAVLength("x.wav"), 3);
    // Index 0 shows that the failed attempts left no entries in the table. The same file with
    // other flags gets an entry of its own.
    EXPECT_EQ(LoadFX("x.wav", {}), 0);
    EXPECT_EQ(LoadFX("x.wav", Looping), 1);
    EXPECT_EQ(FatalText([] { LoadFX(std::string(64, 'x'), {}); }), "LoadFX() filename too long!");
}

TEST_F(Sounds, TroubleWithTheDevice) {
    host::SoundHardware.Duplication = host::SoundResult::OutOfMemory;
    EXPECT_EQ(FatalText([] { PlayFX("a.wav", Camera(), 1, 1); }), "Cannot allocate virtual channel.");
    EXPECT_FALSE(InitSound(2, 16, 16000, 8));
    ShutdownSound();

    host::SoundHardware.Creation = host::SoundResult::Allocated;
    EXPECT_EQ(FatalText([] { InitSound(2, 16, 16000, 8); }), "Sound device already allocated.\n");
    // Puts the sound hardware back in order, so that from here on only the unknown driver can be
    // the cause of a failure.
    host::SoundHardware = {};
    setenv("SDL_AUDIODRIVER", "none such", 1);
    EXPECT_FALSE(InitSound(2, 16, 16000, 8));
    EXPECT_EQ(LoadFX("a.wav", {}), kNoSound);
    // A spoken line must go on without its voice.
    PlayFX("a.wav", Camera(), 1, 1, Background);
    // The update must report the line as ready although nothing could be loaded, or whatever waits
    // for the voice would wait forever.
    EXPECT_THAT(Printed(UpdateSoundChannels), testing::ContainsRegex("DLGSoundReady called Pro=0x.* Path=a.wav"));
}

TEST_F(ThreadedSounds, EveryBackgroundLoadIsAnswered) {
    Project &speaker = At({}), &gone = At({});
    PlayFX("a.wav", speaker, 1, 1, Background);
    PlayFX("b.wav", gone, 1, 1, Background);
    PlayFX("missing.wav", speaker, 1, 1, Background);
    // Freed while its load may still be running, so its answer must come without a project. The
    // same goes for the file that does not exist.
    FreeProject(gone);

    const auto answered = testing::AllOf(testing::ContainsRegex("Pro=0x[0-9a-f]+ Path=a.wav"),
                                         HasSubstr("Pro=(nil) Path=b.wav"), HasSubstr("Pro=(nil) Path=missing.wav"));
    std::string output;
    // The answers may be spread over several updates, so the text is gathered until all three are
    // in it, for at least 10 seconds.
    for (int i = 0; i < 2000 && !testing::Value(output, answered); ++i, host::Sleep(0.005)) {
        output += Printed(UpdateSoundChannels);
    }
    EXPECT_THAT(output, answered);
    // With no dialogue box up the voice is stopped again, and goes with its last channel.
    for (const auto& sound : SoundTable) EXPECT_EQ(sound->Buffer != nullptr, sound->Name == "b.wav") << sound->Name;
}

TEST_F(ThreadedSounds, LoadsRaceWithPlayFreedProjectsAndShutdown) {
    for (int i = 0; i < 8; ++i) WriteTone(std::to_string(i) + ".wav", 500);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 100; ++i) {
            Project& speaker = At({});
            PlayFX(std::to_string(i % 8) + ".wav", speaker, 1, 1, Background);
            PlayFX("a.wav", speaker, 1, 1);
            if (i % 3 == 0) FreeProject(speaker);
            // The last update comes at i = 76, so the requests after it have not been answered
            // when ShutdownSound runs.
            if (i % 4 == 0 && i < 80) UpdateSoundChannels();
        }
        ShutdownSound();
        EXPECT_TRUE(SoundTable.empty() && VChaList.empty());
        ASSERT_TRUE(InitSound(2, 16, 16000, 8));
        // An answer left over from before the shutdown would be printed here, and its project may
        // be long gone.
        EXPECT_EQ(Printed(UpdateSoundChannels), "");
    }
}

} // namespace

namespace {

// Each test runs in a process of its own, so the mixer has not been opened before.
TEST(NoSoundDevice, IsSaidOnceAndTheGameGoesOnSilently) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(host::Mixer::Open(), nullptr);
    EXPECT_EQ(host::Mixer::Open(), nullptr);
    // The pattern has to match the whole output, so a second message from the second Open would
    // fail it.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("There is no sound device \\([^\n]*\\), so the game runs silently.\n"));
}

} // namespace
