/*
 * Implements sound buffers that are mixed in software. DirectSound creates them over one shared
 * Mixer, and their samples are filled between Lock and Unlock. A buffer joins the mixer at its
 * first Play and stays there until it is destroyed, even while stopped. The mixer calls MixInto
 * for each block on the device's thread, so fields that both threads use are changed under the
 * mixer's lock.
 */
#include "host/audio/direct_sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {
namespace {

constexpr uint32_t kLowestRate = 100, kHighestRate = 200000;

// 0 gives 1, and -600 gives 10 to the power of -0.3, about 0.5. At kSilence the formula would
// still leave 0.00001, so true silence is a case of its own.
float Attenuation(int hundredths) {
    return hundredths <= kSilence ? 0 : Pow(10, static_cast<float>(hundredths) / 2000);
}

StereoSample Blend(StereoSample from, StereoSample to, float share) {
    return {from.Left + (to.Left - from.Left) * share, from.Right + (to.Right - from.Right) * share};
}

} // namespace

bool IsPlayable(const WaveFormat& format) {
    return format.Tag == kPcmFormat && (format.Channels == 1 || format.Channels == 2) &&
           (format.BitsPerSample == 8 || format.BitsPerSample == 16) && format.SamplesPerSecond >= kLowestRate &&
           format.SamplesPerSecond <= kHighestRate;
}

SoundBuffer::SoundBuffer(std::shared_ptr<Mixer> mixer, const WaveFormat& format, std::shared_ptr<Bytes> samples)
    : Output(std::move(mixer)), Format(format), Samples(std::move(samples)), Frequency(format.SamplesPerSecond) {}

SoundBuffer::~SoundBuffer() {
    // The mixer holds a bare pointer to this buffer. Remove takes the lock that Fill holds, so a
    // block in progress is finished before the members go.
    if (InMixer) Output->Remove(*this);
}

SoundResult SoundBuffer::Lock(std::span<uint8_t>& samples) {
    // InMixer stays set after the first Play, so a buffer that has ever played cannot be locked
    // again, not even after Stop.
    if (Locked || InMixer || Samples.use_count() > 1) return SoundResult::InvalidCall;
    Locked = true;
    samples = *Samples;
    return SoundResult::Ok;
}

SoundResult SoundBuffer::Unlock() { return std::exchange(Locked, false) ? SoundResult::Ok : SoundResult::InvalidCall; }

// Sets one shared field under the mixer's lock, so that it cannot change in the middle of a block.
// A value out of range leaves the old one in place.
template <typename T>
SoundResult SoundBuffer::Change(T& field, T value, bool valid) {
    if (!valid) return SoundResult::InvalidParam;
    const auto lock = Output->Lock();
    field = value;
    return SoundResult::Ok;
}

SoundResult SoundBuffer::Play(bool looping) {
    if (Locked) return SoundResult::InvalidCall;
    // Add takes the lock itself, so it runs before this method does. A block mixed in between
    // finds Playing still false and skips the buffer.
    if (!std::exchange(InMixer, true)) Output->Add(*this);
    const auto lock = Output->Lock();
    Playing = true;
    Looping = looping;
    // Set outright, so that the sound starts at its wanted level and does not glide up from an old
    // one. Position is left alone: Play after Stop goes on where it was.
    Gain = WantedGain();
    return SoundResult::Ok;
}

SoundResult SoundBuffer::Stop() { return Change(Playing, false, true); }

SoundResult SoundBuffer::SetCurrentPosition(uint32_t byte) {
    // Rounds down to a whole frame: byte 7 of 16-bit stereo is frame 1. The very end is accepted
    // too, where MixInto wraps round or stops.
    return Change(Position, static_cast<double>(byte / FrameSize()), byte <= Samples->size());
}

SoundResult SoundBuffer::SetVolume(int volume) { return Change(Volume, volume, volume >= kSilence && volume <= 0); }

SoundResult SoundBuffer::SetPan(int pan) { return Change(Pan, pan, pan >= kSilence && pan <= -kSilence); }

SoundResult SoundBuffer::SetFrequency(uint32_t frequency) {
    return Change(Frequency, frequency, frequency >= kLowestRate && frequency <= kHighestRate);
}

StereoSample SoundBuffer::FrameAt(size_t index) const {
    const size_t sampleSize = Format.BitsPerSample / 8;
    const auto sample = [&](const uint8_t* bytes) {
        // Samples of 8 bits are unsigned with their zero at 128; those of 16 bits are signed, low
        // byte first.
        return sampleSize == 1 ? (bytes[0] - 128) / 128.0f : static_cast<int16_t>(bytes[0] | bytes[1] << 8) / 32768.0f;
    };
    const uint8_t* frame = Samples->data() + index * FrameSize();
    // The right sample is found from the frame's end. In mono that is the same sample as the left
    // one.
    return {sample(frame), sample(frame + FrameSize() - sampleSize)};
}

StereoSample SoundBuffer::WantedGain() const {
    const float gain = Attenuation(Volume) * LineGain(Line::WaveOut);
    // A pan of -600 leaves the left at full gain and halves the right.
    return {gain * Attenuation(std::min(-Pan, 0)), gain * Attenuation(std::min(Pan, 0))};
}

void SoundBuffer::MixInto(std::span<StereoSample> block) {
    if (!Playing) return;
    const size_t frames = Samples->size() / FrameSize();
    const double step = static_cast<double>(Frequency) / kMixRate;
    const StereoSample startGain = std::exchange(Gain, WantedGain());

    for (size_t i = 0; i < block.size(); ++i, Position += step) {
        if (Position >= frames) {
            Playing = Looping;
            // Keeps the overshoot, so that a loop stays in step: of 100 frames, position 100.5
            // becomes 0.5. A sound that ends goes back to 0, ready for the next Play.
            Position = Looping ? std::fmod(Position, frames) : 0;
            if (!Playing) return;
        }
        const auto index = static_cast<size_t>(Position);
        // The last frame blends into the first when looping, otherwise into itself.
        const size_t next = index + 1 < frames ? index + 1 : Looping ? 0 : index;
        const StereoSample sample = Blend(FrameAt(index), FrameAt(next), static_cast<float>(Position - index));
        const StereoSample gain = Blend(startGain, Gain, static_cast<float>(i) / block.size());
        block[i].Left += sample.Left * gain.Left;
        block[i].Right += sample.Right * gain.Right;
    }
}

SoundResult DirectSound::Create(std::unique_ptr<DirectSound>& created) {
    if (SoundHardware.Creation != SoundResult::Ok) return SoundHardware.Creation;
    std::shared_ptr<Mixer> mixer = Mixer::Open();
    if (!mixer) return SoundResult::NoDriver;
    created = std::make_unique<DirectSound>();
    created->Output = std::move(mixer);
    return SoundResult::Ok;
}

SoundResult DirectSound::SetCooperativeLevel(bool exclusive) {
    Exclusive = exclusive;
    return SoundResult::Ok;
}

SoundResult DirectSound::CreatePrimaryBuffer() {
    HasPrimaryBuffer = SoundHardware.PrimaryBuffer == SoundResult::Ok;
    return SoundHardware.PrimaryBuffer;
}

SoundResult DirectSound::SetPrimaryFormat(const WaveFormat& format) const {
    if (!HasPrimaryBuffer || !Exclusive) return SoundResult::InvalidCall;
    return IsPlayable(format) ? SoundResult::Ok : SoundResult::BadFormat;
}

SoundResult DirectSound::CreateSoundBuffer(const WaveFormat& format, size_t size,
                                           std::unique_ptr<SoundBuffer>& created) const {
    if (!IsPlayable(format)) return SoundResult::BadFormat;
    // Demands at least one whole frame, 4 bytes for 16-bit stereo. MixInto divides by the frame
    // count when it wraps.
    if (size * 8 < size_t{format.Channels} * format.BitsPerSample) return SoundResult::InvalidParam;
    created = std::make_unique<SoundBuffer>(Output, format, std::make_shared<Bytes>(size));
    return SoundResult::Ok;
}

SoundResult DirectSound::DuplicateSoundBuffer(const SoundBuffer& source, std::unique_ptr<SoundBuffer>& created) const {
    if (SoundHardware.Duplication != SoundResult::Ok) return SoundHardware.Duplication;
    if (source.Locked) return SoundResult::InvalidCall;
    // The copy starts with full volume, centred pan and the format's own rate, not with what was
    // set on the source.
    created = std::make_unique<SoundBuffer>(Output, source.Format, source.Samples);
    return SoundResult::Ok;
}

} // namespace host
