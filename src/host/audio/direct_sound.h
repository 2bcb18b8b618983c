// DirectSound: buffers of samples that play through the mixer, each with its own position, rate, volume and pan.
#pragma once

#include "base/bytes.h"
#include "host/audio/mixer.h"

namespace host {

enum class SoundResult { Ok, Allocated, InvalidCall, InvalidParam, OutOfMemory, Uninitialized, NoDriver, BadFormat };

constexpr uint16_t kPcmFormat = 1;

struct WaveFormat {
    uint16_t Tag = kPcmFormat;
    uint16_t Channels = 0;
    uint32_t SamplesPerSecond = 0;
    uint32_t AverageBytesPerSecond = 0;
    uint16_t BlockAlign = 0;
    uint16_t BitsPerSample = 0;
};

// PCM of 8 or 16 bits, mono or stereo, at a sane rate.
bool IsPlayable(const WaveFormat& format);

// Volume and pan are attenuations, in hundredths of a decibel. A negative pan softens the right side.
constexpr int kSilence = -10000;

// How the machine's sound card answers.
struct SoundDescription {
    SoundResult Creation = SoundResult::Ok;
    SoundResult PrimaryBuffer = SoundResult::Ok;
    SoundResult Duplication = SoundResult::Ok;
};
inline SoundDescription SoundHardware;

class SoundBuffer final : private Voice {
public:
    SoundBuffer(std::shared_ptr<Mixer> mixer, const WaveFormat& format, std::shared_ptr<Bytes> samples);
    ~SoundBuffer();

    // The samples can be written only while no duplicate shares them and nothing plays.
    SoundResult Lock(std::span<uint8_t>& samples);
    SoundResult Unlock();

    SoundResult Play(bool looping);
    SoundResult Stop();
    SoundResult SetCurrentPosition(uint32_t byte);
    SoundResult SetVolume(int volume);
    SoundResult SetPan(int pan);
    SoundResult SetFrequency(uint32_t frequency);
    uint32_t GetFrequency() const { return Frequency; }

private:
    friend class DirectSound;

    void MixInto(std::span<StereoSample> block) override;
    size_t FrameSize() const { return Format.Channels * Format.BitsPerSample / 8; }
    StereoSample FrameAt(size_t index) const;
    StereoSample WantedGain() const;
    template <typename T>
    SoundResult Change(T& field, T value, bool valid);

    std::shared_ptr<Mixer> Output;
    WaveFormat Format;
    std::shared_ptr<Bytes> Samples;
    bool Locked = false;
    bool InMixer = false;

    // Shared with the device's thread.
    bool Playing = false, Looping = false;
    double Position = 0; // frames
    uint32_t Frequency;
    int Volume = 0, Pan = 0;
    StereoSample Gain; // as of the last block's end; it glides to the wanted one, lest a change should click
};

class DirectSound {
public:
    static SoundResult Create(std::unique_ptr<DirectSound>& created);

    // Other programs stay audible at either level.
    SoundResult SetCooperativeLevel(bool exclusive);
    SoundResult CreatePrimaryBuffer();
    // Needs the exclusive level. The mixer keeps its own finer format, which the CD shares.
    SoundResult SetPrimaryFormat(const WaveFormat& format) const;

    SoundResult CreateSoundBuffer(const WaveFormat& format, size_t size, std::unique_ptr<SoundBuffer>& created) const;
    // The copy shares the samples.
    SoundResult DuplicateSoundBuffer(const SoundBuffer& source, std::unique_ptr<SoundBuffer>& created) const;

    const std::shared_ptr<Mixer>& GetMixer() const { return Output; }

private:
    std::shared_ptr<Mixer> Output;
    bool Exclusive = false;
    bool HasPrimaryBuffer = false;
};

} // namespace host
