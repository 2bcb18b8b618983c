// A music or video file, decoded piece by piece into samples for the mixer and pictures with a palette.
#pragma once

#include "base/bytes.h"
#include "host/audio/mixer.h"

#include <array>
#include <optional>

namespace host {

struct IndexedPicture {
    int Width = 0, Height = 0;
    Bytes Pixels; // top row first
    std::array<Rgb, 256> Palette{};
};

struct VideoInfo {
    int Width = 0, Height = 0;
    int Frames = 0;
    double FrameSeconds = 0;
};

class MediaFile {
public:
    // `formats` lists the containers to accept, as the decoding library names them; none of them may refer to other
    // files. None for a file that is missing or cannot be understood.
    static std::unique_ptr<MediaFile> Open(std::string_view path, const char* formats);
    // Starts loading the decoders in the background, so that the first Open need not wait for them.
    static void OpenDecodersAhead();
    ~MediaFile();

    // Decodes the next packet. False at the end, which is also where damage leads.
    bool Advance();

    std::optional<VideoInfo> Video;
    // What has been decoded so far, for the caller to take away.
    std::vector<std::vector<StereoSample>> SoundTracks;
    std::optional<IndexedPicture> Picture;

private:
    struct Decoders;
    std::unique_ptr<Decoders> State;
};

} // namespace host
