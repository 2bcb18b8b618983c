#include "host/audio/media_file.h"

#include "host/files.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace host {
namespace {

// Far above any video that fits the screen; a damaged header must not claim gigabytes.
constexpr int64_t kMostPixels = 4096 * 4096;
constexpr int kLowestRate = 1000;

template <auto Free>
struct Freer {
    template <typename T>
    void operator()(T* object) const {
        Free(&object);
    }
};
template <typename T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

struct Track {
    Owned<AVCodecContext, avcodec_free_context> Codec; // none for a track that is passed over
    Owned<SwrContext, swr_free> Resampler;
    int SampleFormat = 0, Channels = 0; // what the resampler was made for
    size_t SoundIndex = 0;
};

Track OpenTrack(const AVStream& stream) {
    Track track;
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec || (stream.disposition & AV_DISPOSITION_ATTACHED_PIC)) return track;
    track.Codec.reset(avcodec_alloc_context3(codec));
    if (!track.Codec) return track;
    track.Codec->max_pixels = kMostPixels;
    if (avcodec_parameters_to_context(track.Codec.get(), stream.codecpar) < 0 ||
        avcodec_open2(track.Codec.get(), codec, nullptr) < 0) {
        track.Codec.reset();
    }
    return track;
}

bool StartResampler(Track& track, AVFrame& frame) {
    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, 2);
    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, kMixRate, &frame.ch_layout,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    track.Resampler.reset(resampler);
    track.SampleFormat = frame.format;
    track.Channels = frame.ch_layout.nb_channels;
    if (!resampler || frame.sample_rate < kLowestRate || swr_init(resampler) < 0) track.Resampler.reset();
    return track.Resampler != nullptr;
}

// Without a frame, the resampler gives up the few samples that it holds back.
void Resample(Track& track, const AVFrame* frame, std::vector<StereoSample>& samples) {
    const int count = frame ? frame->nb_samples : 0;
    const int room = std::max(swr_get_out_samples(track.Resampler.get(), count), 0);
    const size_t start = samples.size();
    samples.resize(start + room);
    auto* output = reinterpret_cast<uint8_t*>(samples.data() + start);
    const auto** input = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
    samples.resize(start + std::max(swr_convert(track.Resampler.get(), &output, room, input, count), 0));
}

void TakeSound(Track& track, AVFrame& frame, std::vector<StereoSample>& samples) {
    const bool fits = track.SampleFormat == frame.format && track.Channels == frame.ch_layout.nb_channels;
    if ((track.Resampler && fits) || StartResampler(track, frame)) Resample(track, &frame, samples);
}

IndexedPicture TakePicture(const AVFrame& frame) {
    IndexedPicture picture{frame.width, frame.height};
    for (int y = 0; y < frame.height; ++y) {
        const uint8_t* row = frame.data[0] + y * frame.linesize[0];
        picture.Pixels.insert(picture.Pixels.end(), row, row + frame.width);
    }
    const auto* colour = reinterpret_cast<const uint32_t*>(frame.data[1]);
    for (Rgb& entry : picture.Palette) {
        const uint32_t argb = *colour++;
        entry = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)};
    }
    return picture;
}

AVFormatContext* OpenContainer(const std::string& realPath, const char* formats) {
    av_log_set_level(AV_LOG_QUIET);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", formats, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* container = nullptr;
    avformat_open_input(&container, ("file:" + realPath).c_str(), nullptr, &options);
    av_dict_free(&options);
    return container;
}

} // namespace

struct MediaFile::Decoders {
    Owned<AVFormatContext, avformat_close_input> Container;
    Owned<AVPacket, av_packet_free> Packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> Frame{av_frame_alloc()};
    std::vector<Track> Tracks;
};

std::unique_ptr<MediaFile> MediaFile::Open(std::string_view path, const char* formats) {
    if (!FileExists(path)) return nullptr;
    auto file = std::make_unique<MediaFile>();
    Decoders& state = *(file->State = std::make_unique<Decoders>());
    state.Container.reset(OpenContainer(*ResolvePath(path), formats));
    if (!state.Container || !state.Packet || !state.Frame) return nullptr;

    for (const AVStream* stream : std::span(state.Container->streams, state.Container->nb_streams)) {
        Track& track = state.Tracks.emplace_back(OpenTrack(*stream));
        if (!track.Codec) continue;
        if (track.Codec->codec_type == AVMEDIA_TYPE_AUDIO) {
            track.SoundIndex = file->SoundTracks.size();
            file->SoundTracks.emplace_back();
        } else if (track.Codec->pix_fmt == AV_PIX_FMT_PAL8 && !file->Video) {
            file->Video = {track.Codec->width, track.Codec->height, static_cast<int>(stream->duration),
                           av_q2d(stream->time_base)};
        } else {
            track.Codec.reset();
        }
    }
    return file;
}

MediaFile::~MediaFile() = default;

bool MediaFile::Advance() {
    AVPacket& packet = *State->Packet;
    AVFrame& frame = *State->Frame;
    av_packet_unref(&packet);
    if (av_read_frame(State->Container.get(), &packet) < 0) {
        for (Track& track : State->Tracks) {
            if (track.Resampler) Resample(track, nullptr, SoundTracks[track.SoundIndex]);
        }
        return false;
    }
    if (static_cast<size_t>(packet.stream_index) >= State->Tracks.size()) return true;
    Track& track = State->Tracks[packet.stream_index];
    if (!track.Codec || avcodec_send_packet(track.Codec.get(), &packet) < 0) return true;
    while (avcodec_receive_frame(track.Codec.get(), &frame) == 0) {
        if (track.Codec->codec_type == AVMEDIA_TYPE_AUDIO) {
            TakeSound(track, frame, SoundTracks[track.SoundIndex]);
        } else {
            Picture = TakePicture(frame);
        }
    }
    return true;
}

} // namespace host
