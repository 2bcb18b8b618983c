// The files that the video and music players and the display's own surfaces read.
#include "fuzz/formats.h"

#include "fuzz/stages.h"
#include "host/audio/cd_player.h"
#include "host/clock.h"
#include "host/controls.h"
#include "host/files.h"
#include "host/graphics/direct_draw.h"
#include "host/smacker.h"
#include "platform/media/cut_scene_font.h"
#include "platform/media/sound.h"
#include "platform/media/subtitles.h"
#include "platform/render/direct3d/device.h"
#include "platform/render/direct3d/textures.h"
#include "platform/render/tga.h"
#include "sample_data/media/smacker_writer.h"
#include "sample_data/media/synth.h"

#include <cmath>
#include <stdexcept>

namespace {

// --- Videos and their subtitles

constexpr const char* kVideoFile = "cutscn\\tried.smk";

// Every frame, into a screen smaller than some videos, and each frame's sound.
void ReadVideo() {
    constexpr int kScreenWidth = 64, kScreenHeight = 48, kMostFrames = 100;
    StartSound();
    const std::unique_ptr<host::Smack> video = host::Smack::Open(kVideoFile, GetDirectSound());
    if (!video) return;
    Bytes screen(kScreenWidth * kScreenHeight * 2);
    const host::PixelView pixels{screen.data(), kScreenWidth, kScreenHeight, kScreenWidth * 2, host::kRgb565};
    video->Wait();
    for (int frame = 0; frame < kMostFrames; ++frame) {
        video->DoFrame(pixels);
        if (video->FrameNum() + 1 >= video->Frames()) break;
        video->NextFrame();
    }
}

// Sides that fit the screen and sides that do not, with and without sound, and a palette that changes.
Inputs VideoSeeds(const Bytes&) {
    constexpr int kFrameMilliseconds = 10;
    Inputs seeds;
    for (const auto& [width, height, frames, seconds] :
         {std::tuple{16, 8, 3, 0.0f}, {96, 16, 4, 0.04f}, {8, 64, 2, 0.02f}}) {
        std::vector<host::IndexedPicture> pictures(frames, {width, height, Bytes(width * height)});
        for (int i = 0; i < frames; ++i) {
            for (size_t pixel = 0; pixel < pictures[i].Pixels.size(); ++pixel)
                pictures[i].Pixels[pixel] = static_cast<uint8_t>(pixel * (i + 1) % 5);
            pictures[i].Palette[i % 5] = {static_cast<uint8_t>(40 * i), 200, 12};
        }
        seeds.push_back(sample::EncodeSmacker(pictures, kFrameMilliseconds, sample::Silence(seconds)));
    }
    return seeds;
}

// The texts are shown in turn as the time goes by, each laid out for the screen, where every character must land.
void ReadSubtitles() {
    constexpr double kMostSeconds = 1e6;
    constexpr int kScreenWidth = 640, kScreenHeight = 480;
    const Bytes file = FileBytes("tried.sub");
    Subtitles subtitles(AsText(file));
    for (const SubtitleSegment& segment : ParseSubtitles(AsText(file))) {
        for (const PlacedGlyph& glyph : LayOutSubtitle(segment.Text)) {
            if (glyph.X < 0 || glyph.Y < 0 || glyph.X + kCutFontCell > kScreenWidth ||
                glyph.Y + kCutFontCell > kScreenHeight)
                throw std::logic_error("A character off the screen");
        }
    }
    for (double now = 0; now < kMostSeconds; now = now * 2 + 0.5) LayOutSubtitle(subtitles.TextAt(now));
}

Inputs SubtitleSeeds(const Bytes&) {
    Inputs seeds;
    for (const std::string_view text : {"<2>Hello<3.5>",
                                        "<0.4>A word that does not fit in the rest of the line wraps to the next one, "
                                        "and a fifth line\nis never\r\nshown \"at all\", gjpqy.<1e3>",
                                        "Without a last tag"}) {
        seeds.emplace_back(text.begin(), text.end());
    }
    return seeds;
}

// --- Music, as the CD player opens and plays it

void ReadMusic() {
    constexpr double kMostSeconds = 1;
    StartSound();
    std::unique_ptr<host::CdPlayer> player = host::CdPlayer::Open();
    if (!player) throw std::logic_error("No music without a sound device");
    if (!player->UseTrackTimes() || !player->Play(2)) return;
    for (const double end = host::Now() + kMostSeconds; host::Now() < end; host::Sleep(0.005)) {
        const std::optional<host::Message> message = host::PeekMessage();
        if (message && message->Id == host::MessageId::CdNotify) break;
    }
}

// A few hundredths of a second in several kinds of samples: 8 and 16 bits, stereo, floats, a low rate.
Inputs MusicSeeds(const Bytes&) {
    using sample::WaveCoding;
    Inputs seeds;
    for (const sample::WaveFormat format : {sample::WaveFormat{WaveCoding::Pcm, 1, 22050, 8},
                                            {WaveCoding::Pcm, 2, 44100, 16},
                                            {WaveCoding::Floats, 2, 16000, 32},
                                            {WaveCoding::Pcm, 1, 4000, 16}}) {
        const uint32_t frames = format.Rate / 50, size = frames * format.Channels * format.Bits / 8;
        ByteWriter out;
        sample::WriteWaveHead(out, format, size);
        for (uint32_t i = 0; i < frames * format.Channels; ++i) {
            const float wave = std::sin(static_cast<float>(i) / 7) / 2;
            if (format.Coding == WaveCoding::Floats) {
                out.F32(wave);
            } else if (format.Bits == 8) {
                out.U8(static_cast<uint8_t>(128 + wave * 100));
            } else {
                out.I16(static_cast<int16_t>(wave * 20000));
            }
        }
        out.Zeros(size % 2);
        seeds.push_back(out.Data());
    }
    return seeds;
}

// --- The display's own pictures: the subtitles' font, the software device's palette and its 8-bit textures

void ReadCutSceneFont() {
    host::Surface* font = LoadCutSceneFont("cutfont.tga", Display(), host::kRgb565);
    if (font) font->Release();
}

// A font too wide for a texture is sampled, at the step that brings it down to the widest.
Inputs FontSeeds(const Bytes&) {
    Inputs seeds = TgaSeeds(FileBytes("24bits\\Target.tga"));
    for (const auto& [width, height] : {std::pair{512, 4}, {1024, 16}}) {
        Picture wide{width, height};
        wide.Pixels.assign(wide.ByteCount(), 0x80);
        seeds.push_back(EncodeTga(wide));
    }
    return seeds;
}

void ReadPalette() {
    D3D.DirectDraw4 = &Display();
    D3D.UsePalette = true;
    for (host::Surface** surface : {&D3D.Primary, &D3D.BackBuffer}) {
        if (!*surface) Display().CreateSurface({host::DDSCAPS_OFFSCREENPLAIN, 8, 8, host::kIndexed8}, *surface);
    }
    D3DCreatePalette();
}

void ReadBitmapSurface() {
    D3D.DirectDraw4 = &Display();
    if (host::Surface* surface = LoadBitmapSurface("8bits\\Target.bmp")) surface->Release();
}

constexpr InputFormat kVideos[] = {
    {kVideoFile, ReadVideo, VideoSeeds},
    {"tried.sub", ReadSubtitles, SubtitleSeeds},
};

// The player takes the first file of the track's number, whatever its kind, and these come before the tree's own.
constexpr InputFormat kMusic[] = {
    {"music\\track02.wav", ReadMusic, MusicSeeds},
    {"music\\track02.ogg", ReadMusic, OggSeeds},
    {"music\\track02.flac", ReadMusic, FlacSeeds},
    {"music\\track02.mp3", ReadMusic, Mp3Seeds},
};

constexpr InputFormat kSurfaces[] = {
    {"24bits\\cutfont.tga", ReadCutSceneFont, FontSeeds},
    {"PICS\\d3dpal.bmp", ReadPalette},
    {"8bits\\Target.bmp", ReadBitmapSurface},
};

} // namespace

host::DirectDraw& Display() {
    static host::DirectDraw* const display = [] {
        host::DirectDraw *first = nullptr, *fourth = nullptr;
        if (host::DirectDrawCreate(nullptr, first) != host::DD_OK || first->QueryDirectDraw4(fourth) != host::DD_OK)
            throw std::logic_error("No display");
        return fourth;
    }();
    return *display;
}

constexpr Formats kVideoFormats = kVideos, kMusicFormats = kMusic, kSurfaceFormats = kSurfaces;
