// A Smacker video: its pictures one by one, each at its time, with all its sound tracks in step.
#pragma once

#include "host/audio/direct_sound.h"
#include "host/audio/media_file.h"
#include "host/audio/sound_stream.h"
#include "host/graphics/pixels.h"

namespace host {

class Smack {
public:
    // None for a file that is missing or has no picture. Without `sound` it plays silently.
    static std::unique_ptr<Smack> Open(std::string_view path, const DirectSound* sound);

    int Width() const { return Info.Width; }
    int Height() const { return Info.Height; }
    // A file that turns out damaged ends early.
    int Frames() const { return Info.Frames; }
    int FrameNum() const { return Frame; }
    // Of the current frame.
    bool NewPalette() const { return PaletteChanged; }
    const std::array<Rgb, 256>& Palette() const { return Picture.Palette; }

    // True, after a short nap, while the current frame is not yet due.
    bool Wait() const;
    // Draws the current frame into the top left corner of the pixels, as far as it fits, and plays its sound.
    void DoFrame(const PixelView& pixels);
    void NextFrame();

private:
    bool DecodePicture();
    void ReleaseSound();

    std::unique_ptr<MediaFile> File;
    std::vector<std::unique_ptr<SoundStream>> Streams;
    std::vector<size_t> SamplesReleased;
    VideoInfo Info;
    IndexedPicture Picture;
    int Frame = 0;
    bool PaletteChanged = true;
    double Due = 0;
};

} // namespace host
