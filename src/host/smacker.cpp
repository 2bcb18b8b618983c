/*
 * Plays a video by keeping one decoded picture and a due time. Open decodes the first picture,
 * DoFrame draws the current one, releases its sound and moves the due time on, Wait naps towards
 * that time, and NextFrame decodes the following picture. Sound decoded along the way waits in the
 * file's tracks until ReleaseSound passes it on.
 */
#include "host/smacker.h"

#include "host/clock.h"

#include <algorithm>

namespace host {

// The sound is handed to the mixer only this far ahead of the picture, so a video that stalls stays in step.
constexpr double kSoundLead = 0.15;
constexpr double kLongestFrame = 10;

std::unique_ptr<Smack> Smack::Open(std::string_view path, const DirectSound* sound) {
    auto video = std::make_unique<Smack>();
    video->File = MediaFile::Open(path, "smk");
    if (!video->File || !video->File->Video) return nullptr;
    video->Info = *video->File->Video;
    if (video->Info.Frames < 1 || video->Info.FrameSeconds > kLongestFrame || !video->DecodePicture()) return nullptr;

    // Stream i belongs to track i. Without sound there are no streams, but SamplesReleased still
    // gets an entry for each track.
    for (size_t i = 0; sound && i < video->File->SoundTracks.size(); ++i) {
        video->Streams.push_back(std::make_unique<SoundStream>(sound->GetMixer(), Line::WaveOut));
    }
    video->SamplesReleased.resize(video->File->SoundTracks.size());
    return video;
}

bool Smack::Wait() const {
    constexpr double kLongestNap = 0.005;
    const double early = Due - Now();
    // Short naps give the caller control again between them.
    if (early > 0) Sleep(std::min(early, kLongestNap));
    return early > 0;
}

void Smack::DoFrame(const PixelView& pixels) {
    ReleaseSound();
    const double now = Now();
    // With frames of 0.1 s and a due time of 2.00, drawing at 2.05 sets 2.10, so the delay is
    // caught up; drawing at 2.30 is more than 0.15 s late and restarts the count, giving 2.40.
    Due = (now - Due > kSoundLead ? now : Due) + Info.FrameSeconds;

    PixelView target = pixels;
    target.Width = std::min(pixels.Width, Picture.Width);
    target.Height = std::min(pixels.Height, Picture.Height);
    std::vector<Argb> colours;
    colours.reserve(static_cast<size_t>(target.Width) * target.Height);
    for (int y = 0; y < target.Height; ++y) {
        // Rows start Picture.Width apart even when fewer pixels of each are drawn.
        for (const uint8_t index : ByteSpan(Picture.Pixels).subspan(y * Picture.Width, target.Width)) {
            const Rgb colour = Picture.Palette[index];
            colours.push_back(MakeArgb(255, colour.Red, colour.Green, colour.Blue));
        }
    }
    WriteColours(target, colours);
}

void Smack::NextFrame() {
    const auto previous = Picture.Palette;
    ++Frame;
    // On failure the previous picture stays, and this frame number becomes the last: failing at
    // frame 40 sets 41 frames.
    if (!DecodePicture()) Info.Frames = Frame + 1;
    PaletteChanged = Picture.Palette != previous;
}

bool Smack::DecodePicture() {
    while (!File->Picture) {
        if (!File->Advance()) return false;
    }
    Picture = std::move(*File->Picture);
    // Moving out of an optional leaves it engaged, so without the reset the next call would take
    // the emptied picture again.
    File->Picture.reset();
    return true;
}

void Smack::ReleaseSound() {
    // A total since the start, not an amount per frame: at frame 0 with 0.1 s frames it is 0.25 s
    // of samples.
    const auto allowed = static_cast<size_t>(((Frame + 1) * Info.FrameSeconds + kSoundLead) * kMixRate);
    for (size_t track = 0; track < File->SoundTracks.size(); ++track) {
        std::vector<StereoSample>& waiting = File->SoundTracks[track];
        // The subtraction is unsigned, so the limit must not fall from one call to the next.
        const size_t count = std::min(waiting.size(), allowed - SamplesReleased[track]);
        // A track without a stream is still erased and counted below, so a silent video does not
        // hoard samples.
        if (track < Streams.size()) Streams[track]->Append(std::span(waiting).first(count));
        waiting.erase(waiting.begin(), waiting.begin() + count);
        SamplesReleased[track] += count;
    }
}

} // namespace host
