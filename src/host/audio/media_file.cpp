/*
 * Decodes music and video with the FFmpeg libraries, which are loaded at run time and called
 * through a table of entry points. MediaFile::Open waits for that table, opens the container and
 * sets up a decoder for each stream it can use. Each Advance then reads one packet and appends its
 * sound, converted to the mixer's format, to SoundTracks, or replaces Picture. The caller has to
 * empty SoundTracks, which otherwise keep growing.
 */
#include "host/audio/media_file.h"

#include "host/files.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <mutex>

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace host {
namespace {

// The decoding libraries and theirs take some 40 ms to load, and only music and videos need them. So the program is
// not linked with them: they are opened on a thread of their own, and what they offer is looked up by name.
// clang-format off
#define DECODING_ENTRIES(X)                                                                                            \
    X(av_channel_layout_default) X(av_dict_free) X(av_dict_set) X(av_frame_alloc) X(av_frame_free)                     \
    X(av_log_set_level) X(av_max_alloc) X(av_packet_alloc) X(av_packet_free) X(av_packet_unref) X(av_read_frame)                       \
    X(avcodec_alloc_context3) X(avcodec_find_decoder) X(avcodec_free_context) X(avcodec_open2)                         \
    X(avcodec_parameters_to_context) X(avcodec_receive_frame) X(avcodec_send_packet) X(avformat_close_input)           \
    X(avformat_open_input) X(swr_alloc_set_opts2) X(swr_convert) X(swr_free) X(swr_get_out_samples) X(swr_init)
// clang-format on

struct Decoding {
// Each pointer takes its type from the library's own header, so calls through the table are
// checked like direct ones.
#define DECLARE_ENTRY(name) decltype(&::name) name = nullptr;
    DECODING_ENTRIES(DECLARE_ENTRY)
#undef DECLARE_ENTRY
};

// The major versions come from the headers compiled against. Another major version may lay out its
// structures differently, and this code reads their fields directly.
constexpr const char* kDecodingLibraries[] = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

// Takes the first library that has the name. A miss is printed here, and the caller only has to
// gather the results.
template <typename Function>
bool FindEntry(std::span<void* const> libraries, const char* name, Function& entry) {
    for (void* library : libraries) {
        if (void* found = dlsym(library, name)) {
            entry = reinterpret_cast<Function>(found);
            return true;
        }
    }
    std::fprintf(stderr, "No %s in the decoding libraries\n", name);
    return false;
}

// Far above what any picture or sound that the game plays needs at once: a damaged header must not claim gigabytes.
constexpr size_t kMostBlock = 64 << 20;

// None when a library is missing, which leaves the game without music and videos. They stay for the process.
const Decoding* OpenDecoding() {
    static Decoding decoding;
    std::vector<void*> libraries;
    for (const char* name : kDecodingLibraries) {
        // RTLD_LOCAL keeps the names out of the global scope, which is why each library's own
        // handle is searched.
        void* library = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
        if (!library) {
            std::fprintf(stderr, "%s\n", dlerror());
            return nullptr;
        }
        libraries.push_back(library);
    }
    bool complete = true;
// `&=` does not stop at the first failure, so one run reports every missing name.
#define FIND_ENTRY(name) complete &= FindEntry(libraries, #name, decoding.name);
    DECODING_ENTRIES(FIND_ENTRY)
#undef FIND_ENTRY
    if (!complete) return nullptr;
    // The limit holds for each single allocation, not for their sum: 64 << 20 is 67,108,864 bytes.
    decoding.av_max_alloc(kMostBlock);
    return &decoding;
}

std::once_flag DecodingStarted;
std::shared_future<const Decoding*> DecodingOpened;

void StartOpeningDecoding() {
    // The launch policy makes loading begin at once on another thread, not at the first get. The
    // future is shared because a plain one can be read only once, while Av reads it for every
    // call.
    std::call_once(DecodingStarted, [] { DecodingOpened = std::async(std::launch::async, OpenDecoding).share(); });
}

// Waits while the libraries are still loading.
const Decoding* WaitForDecoding() {
    StartOpeningDecoding();
    return DecodingOpened.get();
}

// Only for a file that has been opened, and so after WaitForDecoding found the libraries.
const Decoding& Av() { return *WaitForDecoding(); }

// Far above any video that fits the screen.
constexpr int64_t kMostPixels = 4096 * 4096;
// The lower a file's rate, the more output each of its samples turns into, so StartResampler
// refuses anything below this.
constexpr int kLowestRate = 1000;

// Frees an object through an entry of the table, named by a member pointer because the function's
// address is known only at run time. The library's functions take the address of a pointer and
// clear it; here that is the local copy.
template <auto Free>
struct Freer {
    template <typename T>
    void operator()(T* object) const {
        (Av().*Free)(&object);
    }
};
template <typename T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

struct Track {
    Owned<AVCodecContext, &Decoding::avcodec_free_context> Codec; // none for a track that is passed over
    Owned<SwrContext, &Decoding::swr_free> Resampler;
    int SampleFormat = 0, Channels = 0; // what the resampler was made for
    size_t SoundIndex = 0;
};

Track OpenTrack(const AVStream& stream) {
    Track track;
    const AVCodec* codec = Av().avcodec_find_decoder(stream.codecpar->codec_id);
    // An attached picture is cover art, which the library presents as a video stream.
    if (!codec || (stream.disposition & AV_DISPOSITION_ATTACHED_PIC)) return track;
    track.Codec.reset(Av().avcodec_alloc_context3(codec));
    if (!track.Codec) return track;
    // Has to be set before the decoder opens, so that it already applies to the sizes in the
    // stream's header.
    track.Codec->max_pixels = kMostPixels;
    if (Av().avcodec_parameters_to_context(track.Codec.get(), stream.codecpar) < 0 ||
        Av().avcodec_open2(track.Codec.get(), codec, nullptr) < 0) {
        track.Codec.reset();
    }
    return track;
}

// Makes a resampler from the frame's format to interleaved float stereo at kMixRate, the layout in
// which Resample writes StereoSample. If that fails the track has none, this frame is dropped, and
// TakeSound tries again with the next.
bool StartResampler(Track& track, AVFrame& frame) {
    AVChannelLayout stereo;
    Av().av_channel_layout_default(&stereo, 2);
    SwrContext* resampler = nullptr;
    Av().swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, kMixRate, &frame.ch_layout,
                             static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    track.Resampler.reset(resampler);
    track.SampleFormat = frame.format;
    track.Channels = frame.ch_layout.nb_channels;
    if (!resampler || frame.sample_rate < kLowestRate || Av().swr_init(resampler) < 0) track.Resampler.reset();
    return track.Resampler != nullptr;
}

// Without a frame, the resampler gives up the few samples that it holds back.
void Resample(Track& track, const AVFrame* frame, std::vector<StereoSample>& samples) {
    const int count = frame ? frame->nb_samples : 0;
    const int room = std::max(Av().swr_get_out_samples(track.Resampler.get(), count), 0);
    const size_t start = samples.size();
    // Makes room for the most that can come out, then cuts back to what did. With 1000 samples
    // waiting, room for 1200 and 1150 written, the vector ends at 2150. An error counts as 0 and
    // leaves the earlier samples as they were.
    samples.resize(start + room);
    // Taken after the resize, which may have moved the samples.
    auto* output = reinterpret_cast<uint8_t*>(samples.data() + start);
    const auto** input = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
    samples.resize(start + std::max(Av().swr_convert(track.Resampler.get(), &output, room, input, count), 0));
}

void TakeSound(Track& track, AVFrame& frame, std::vector<StereoSample>& samples) {
    const bool fits = track.SampleFormat == frame.format && track.Channels == frame.ch_layout.nb_channels;
    if ((track.Resampler && fits) || StartResampler(track, frame)) Resample(track, &frame, samples);
}

IndexedPicture TakePicture(const AVFrame& frame) {
    IndexedPicture picture{frame.width, frame.height};
    for (int y = 0; y < frame.height; ++y) {
        // Rows in the frame may be padded beyond the picture's width, so they are copied one at a
        // time.
        const uint8_t* row = frame.data[0] + y * frame.linesize[0];
        picture.Pixels.insert(picture.Pixels.end(), row, row + frame.width);
    }
    // For this pixel format the second plane holds 256 colours as 32-bit ARGB numbers: 0xFF102030
    // becomes red 0x10, green 0x20, blue 0x30.
    const auto* colour = reinterpret_cast<const uint32_t*>(frame.data[1]);
    for (Rgb& entry : picture.Palette) {
        const uint32_t argb = *colour++;
        entry = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)};
    }
    return picture;
}

AVFormatContext* OpenContainer(const std::string& realPath, const char* formats) {
    Av().av_log_set_level(AV_LOG_QUIET);
    AVDictionary* options = nullptr;
    Av().av_dict_set(&options, "format_whitelist", formats, 0);
    // Together with the list of formats this keeps a file from making the library open anything
    // over the network.
    Av().av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* container = nullptr;
    // The prefix stops a path with a colon in it from being read as a protocol. On failure the
    // container stays null, which Open checks.
    Av().avformat_open_input(&container, ("file:" + realPath).c_str(), nullptr, &options);
    // The library leaves the options it did not use in the dictionary, so it has to be freed
    // either way.
    Av().av_dict_free(&options);
    return container;
}

} // namespace

// The packet and frame are allocated through Av as this is constructed, so it may be made only
// after WaitForDecoding has succeeded.
struct MediaFile::Decoders {
    Owned<AVFormatContext, &Decoding::avformat_close_input> Container;
    Owned<AVPacket, &Decoding::av_packet_free> Packet{Av().av_packet_alloc()};
    Owned<AVFrame, &Decoding::av_frame_free> Frame{Av().av_frame_alloc()};
    std::vector<Track> Tracks;
};

void MediaFile::OpenDecodersAhead() { StartOpeningDecoding(); }

std::unique_ptr<MediaFile> MediaFile::Open(std::string_view path, const char* formats) {
    // Comes first, so that a missing file does not wait for the libraries to load.
    if (!FileExists(path)) return nullptr;
    if (!WaitForDecoding()) return nullptr;
    auto file = std::make_unique<MediaFile>();
    Decoders& state = *(file->State = std::make_unique<Decoders>());
    state.Container.reset(OpenContainer(*ResolvePath(path), formats));
    if (!state.Container || !state.Packet || !state.Frame) return nullptr;

    for (const AVStream* stream : std::span(state.Container->streams, state.Container->nb_streams)) {
        // Streams that are passed over get an entry too, because Advance finds the track by the
        // packet's stream index.
        Track& track = state.Tracks.emplace_back(OpenTrack(*stream));
        if (!track.Codec) continue;
        if (track.Codec->codec_type == AVMEDIA_TYPE_AUDIO) {
            // Counts sound tracks only: with video as stream 0 and sound as stream 1, the sound
            // goes to SoundTracks[0].
            track.SoundIndex = file->SoundTracks.size();
            file->SoundTracks.emplace_back();
        } else if (track.Codec->pix_fmt == AV_PIX_FMT_PAL8 && !file->Video) {
            // The duration counts units of the time base, so Frames times FrameSeconds is the
            // length in seconds: 150 units of 1/15 make 10.
            file->Video = {track.Codec->width, track.Codec->height, static_cast<int>(stream->duration),
                           av_q2d(stream->time_base)};
        } else {
            // A second video, or one without a palette, loses its decoder, and Advance then skips
            // its packets.
            track.Codec.reset();
        }
    }
    return file;
}

MediaFile::~MediaFile() = default;

bool MediaFile::Advance() {
    AVPacket& packet = *State->Packet;
    AVFrame& frame = *State->Frame;
    // The packet keeps its data until it is released, so the last one is let go before the next is
    // read.
    Av().av_packet_unref(&packet);
    if (Av().av_read_frame(State->Container.get(), &packet) < 0) {
        for (Track& track : State->Tracks) {
            if (track.Resampler) Resample(track, nullptr, SoundTracks[track.SoundIndex]);
        }
        return false;
    }
    // Some containers announce further streams only while being read, and those have no Track.
    if (static_cast<size_t>(packet.stream_index) >= State->Tracks.size()) return true;
    Track& track = State->Tracks[packet.stream_index];
    // A packet that the decoder rejects is skipped, not taken for the end, as later ones may
    // decode.
    if (!track.Codec || Av().avcodec_send_packet(track.Codec.get(), &packet) < 0) return true;
    // One packet can yield no frame or several. Sound from all of them is appended, but only the
    // last picture stays.
    while (Av().avcodec_receive_frame(track.Codec.get(), &frame) == 0) {
        if (track.Codec->codec_type == AVMEDIA_TYPE_AUDIO) {
            TakeSound(track, frame, SoundTracks[track.SoundIndex]);
        } else {
            Picture = TakePicture(frame);
        }
    }
    return true;
}

} // namespace host
