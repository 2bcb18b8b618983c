/*
 * Plays generated videos in an offscreen window and checks picture, sound, subtitles, skipping and
 * damaged files. The fixture writes a font and opens speaker and shell, and a test then writes its
 * video and starts the player. The player keeps control until the video ends, so Watch gets at the
 * screen from inside its message loop, by way of a window procedure and a second thread that keeps
 * posting messages. Tests without a need for the screen use only the printed text.
 */
#include "game/flow/menu_state.h"
#include "game/session/session.h"
#include "host/clock.h"
#include "host/controls.h"
#include "host/graphics/direct_draw.h"
#include "host/graphics/display.h"
#include "platform/media/cut_scene.h"
#include "platform/media/keyboard.h"
#include "platform/media/sound.h"
#include "platform/media/tones.h"
#include "platform/render/tga.h"
#include "platform/shell/main_window.h"
#include "platform/shell/shutdown.h"
#include "sample_data/media/smacker_writer.h"
#include "support/scratch_tree.h"
#include "support/shell.h"
#include "support/speaker.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace {

using host::Argb;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr Argb kBlack = 0, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhiteInk = 0xffffff;
constexpr int kFrameMilliseconds = 100;

// 320 x 240 in one colour, with its second pixel white: red for the first half, then green, and blue at the very end.
void WriteVideo(const std::string& path, int frameCount) {
    // Every pixel has the colour index 20 in every frame. The picture changes colour through its
    // palette alone, so a player that ignored later palettes would stay red.
    std::vector<host::IndexedPicture> frames(frameCount, {320, 240, Bytes(320 * 240, 20)});
    for (int i = 0; i < frameCount; ++i) {
        frames[i].Pixels[1] = 21;
        frames[i].Palette[21] = kWhite;
        // With 20 frames, 0 to 9 are red, 10 to 18 green and 19 blue. The test for the last frame
        // comes first, or it would be green as well.
        frames[i].Palette[20] = i == frameCount - 1  ? Rgb{0, 0, 255}
                                : i < frameCount / 2 ? Rgb{255, 0, 0}
                                                     : Rgb{0, 255, 0};
    }
    const sample::Samples sound = Tone(1000, frameCount * kFrameMilliseconds / 1000.0f);
    ASSERT_TRUE(host::WriteFile(path, sample::EncodeSmacker(frames, kFrameMilliseconds, sound)));
}

// Only the cell of "A" has ink, and is full of it.
void WriteFont() {
    Picture font{256, 256};
    font.Pixels.resize(font.ByteCount());
    // Thirty bytes are ten pixels of three bytes, in each of ten rows.
    for (int y = 40; y < 50; ++y) std::fill_n(&font.Pixels[font.OffsetOf(10, y)], 30, 255);
    ASSERT_TRUE(SaveTGA("24bits\\cutfont.tga", font));
}

// The top byte is not part of the colour and is masked off, so that the constants above can be
// compared directly.
Argb ColourAt(const host::CapturedPicture& picture, int x, int y) { return picture.At(x, y) & 0xffffff; }

class ThreadedCutScene : public testing::Test {
protected:
    ThreadedCutScene() {
        std::filesystem::create_directory("24bits");
        std::filesystem::create_directory("cutscn");
        // The font has to be in place before a video starts, because without it nothing is played.
        WriteFont();
        ConnectSpeaker();
        OpenOffscreenShell();
        // Clears the messages from opening the window, so that they do not reach a test's player.
        PumpAllMessages();
    }
    ~ThreadedCutScene() override {
        ShutdownSound();
        ShutdownApp();
    }

    // Calls `look` with what the screen shows, from inside the player's loop, as often as messages get through.
    static std::string Watch(const std::function<void()>& play,
                             std::function<void(const host::CapturedPicture&)> look) {
        // The window procedure below captures nothing and can reach the callback only through a
        // static variable.
        static decltype(look) onScreen;
        onScreen = look;
        host::RegisterWindowProcedure([](const host::Message& message) {
            static int seen;
            // Looks only when a new picture has been presented since the last posted character.
            // The exchange stores the present count and compares the one before it, so several
            // messages during one frame cause a single look.
            if (message.Id != host::MessageId::Character ||
                std::exchange(seen, host::PresentCount()) == host::PresentCount())
                return;
            onScreen(host::CaptureDisplay());
        });
        // Posts five times as often as a new frame of 100 milliseconds is due. When Watch returns,
        // the destructor of the thread asks it to stop and waits for it.
        const std::jthread knocker([](const std::stop_token& stop) {
            for (; !stop.stop_requested(); host::Sleep(0.02)) host::PostMessage({host::MessageId::Character});
        });
        return Printed(play);
    }

    ScratchTree Tree;
};

TEST_F(ThreadedCutScene, PlaysCentredWithItsPaletteSoundAndSubtitles) {
    WriteVideo("v.smk", 20);
    ASSERT_TRUE(InitSound(2, 16, 16000, 8));
    std::vector<Argb> colours, inks;
    // Records only changes, so a list shows the order of the colours however often the screen was
    // looked at.
    const auto note = [](std::vector<Argb>& list, Argb colour) {
        if (list.empty() || list.back() != colour) list.push_back(colour);
    };
    const double start = host::Now();
    const std::string output = Watch(
        [] { PlayCutScene("<0.4>A<0.4> A<9>", "v.smk"); },
        [&](const host::CapturedPicture& screen) {
            const Argb colour = ColourAt(screen, 160, 120);
            // A black corner means that no frame is on the screen, and then the checks of the
            // picture's edges would make no sense.
            if (colour == kBlack) return;
            note(colours, colour);
            // This point lies in the first letter's cell. It has ink only while "A" stands there:
            // not before the first 0.4 seconds are over, and not once the line begins with a
            // space.
            note(inks, ColourAt(screen, 103, 405));
            EXPECT_EQ(ColourAt(screen, 161, 120), kWhiteInk);
            // Centred on 640 x 480, the picture covers 160 to 479 across and 120 to 359 down. This
            // is its last pixel, and the three points below lie just outside it.
            EXPECT_EQ(ColourAt(screen, 479, 359), colour);
            EXPECT_EQ(ColourAt(screen, 159, 120) | ColourAt(screen, 160, 119) | ColourAt(screen, 480, 360), kBlack);
        });
    // The video has 20 frames of 0.1 seconds, but the last is not shown. That leaves 1.9 seconds,
    // with a little allowance.
    EXPECT_GT(host::Now() - start, 1.85);
    EXPECT_THAT(output, Not(HasSubstr("Error msg"))) << "a normal start complains of nothing";
    EXPECT_THAT(colours, testing::ElementsAre(kRed, kGreen));
    EXPECT_THAT(inks, testing::ElementsAre(kBlack, kWhiteInk, kBlack));
    EXPECT_NE(ColourAt(host::CaptureDisplay(), 160, 120), kBlue) << "the last frame is never shown";

    Recording sound = EverythingHeard();
    // Silence before and after the video would spoil the measured pitch.
    std::erase_if(sound.Samples, [](auto sample) { return sample.Left == 0; });
    EXPECT_GT(sound.Samples.size(), 1u * host::kMixRate);
    EXPECT_NEAR(sound.Pitch(), 1000, 15);
}

TEST_F(ThreadedCutScene, AKeySkipsOneVideoAndDoesNotReachTheGame) {
    WriteVideo("long.smk", 300);
    // Each long video lasts 30 seconds, so the limit of 25 for the whole run can be met only if
    // both are skipped. The one in the middle does not exist and must not end the series.
    const std::string paths[] = {"long.smk", "missing.smk", "long.smk"};
    int keys = 0;
    const double start = host::Now();
    const std::string output = Watch([&] { PlayIntroVideos(paths); },
                                     [&](const host::CapturedPicture& screen) {
                                         // Red is the first half of a video, so a key is pressed
                                         // soon after each one starts. Escape skips the first and
                                         // space the second, and a count of 2 shows that one key
                                         // did not skip both.
                                         if (ColourAt(screen, 160, 120) == kRed)
                                             TapKey(keys++ ? Key::Space : Key::Escape);
                                     });
    EXPECT_EQ(keys, 2);
    EXPECT_LT(host::Now() - start, 25);
    EXPECT_THAT(output, HasSubstr("Smack missing.smk not found"));
    // A key still marked as down would act in the game that follows.
    EXPECT_FALSE(KeyDown(Key::Escape) || KeyDown(Key::Space));
}

TEST_F(ThreadedCutScene, DamageEndsAVideoButNotTheGame) {
    WriteVideo("v.smk", 3);
    const Bytes whole = *host::ReadFile("v.smk");
    const auto play = [](const Bytes& bytes) {
        EXPECT_TRUE(host::WriteFile("v.smk", bytes));
        return Printed([] { PlayCutScene({}, "v.smk"); });
    };
    // 200 bytes are too few for the video to be opened at all. Without its last 900 bytes it
    // opens, and the player must still get to its end.
    EXPECT_THAT(play({whole.begin(), whole.begin() + 200}), HasSubstr("Smack not found"));
    EXPECT_THAT(play({whole.begin(), whole.end() - 900}), HasSubstr("-END-"));
    Bytes huge = whole;
    // These are the third bytes of two four-byte numbers, so each grows by 127 * 65536, over eight
    // million. Such a picture must be refused.
    huge[6] = huge[10] = 0x7f; // width and height
    EXPECT_THAT(play(huge), HasSubstr("Smack not found"));

    // A font cut short, in its header or in its pixels, is named; without it nothing is played.
    const Bytes font = *host::ReadFile("24bits\\cutfont.tga");
    // The first size ends inside the 18 bytes of the TGA header, the second one byte before the
    // end of the pixels.
    for (const size_t size : {size_t{11}, font.size() - 1}) {
        ASSERT_TRUE(host::WriteFile("24bits\\cutfont.tga", ByteSpan(font).first(size)));
        EXPECT_THAT(play(whole), AllOf(HasSubstr("24bits\\cutfont.tga is cut short"), Not(HasSubstr("RUN TIME"))));
    }
    ASSERT_TRUE(host::WriteFile("24bits\\cutfont.tga", font));

    // With no video memory to be had the player complains twice, but still plays to the end.
    host::Hardware().VideoMemory = 0;
    EXPECT_THAT(play(whole), testing::ContainsRegex("2 Videomemory doesn't work.*smkfont don't work.*-END-"));
    host::RemoveFile("24bits\\cutfont.tga");
    EXPECT_THAT(play(whole), Not(HasSubstr("RUN TIME")));

    // After all that, the display is free.
    host::DirectDraw* next = nullptr;
    ASSERT_EQ(host::DirectDrawCreate(nullptr, next), host::DD_OK);
    // Exclusive use would be denied if one of the failed attempts above still held the display.
    EXPECT_EQ(next->SetCooperativeLevel(host::CooperativeLevel::ExclusiveFullScreen), host::DD_OK);
    next->Release();
}

TEST_F(ThreadedCutScene, InALevelItFreezesTimeAndSpeaksTheChosenLanguage) {
    WriteVideo("cutscn\\m1c4fr.smk", 8);
    CurrentLevel = 1;
    Options.LangInx = 4;
    bool frozen = false;
    // With language 4, "M1C4.SMK" has to be found as "m1c4fr.smk" in the cutscn directory.
    // TimeFrozen is read while the video is on the screen, as it is reset by the time the call
    // returns.
    Watch([] { ShowInternalCutScene("M1C4.SMK"); }, [&](const host::CapturedPicture&) { frozen = TimeFrozen; });
    EXPECT_TRUE(frozen);
    EXPECT_FALSE(TimeFrozen);
}

} // namespace
