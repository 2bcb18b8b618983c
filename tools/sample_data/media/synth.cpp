/*
 * Builds sounds as float samples and packs them as PCM or wave files. Render starts from silence,
 * adds the layers on top of each other and scales only the sum, so the layers keep their balance.
 * AddLayer shapes the loudness, while its Oscillator makes the tone or noise one sample at a time
 * and carries phase and filter state along. Loop renders a little too much and folds the surplus
 * into the start. The encoders expect samples from -1 to 1, which Normalise ensures for peaks up
 * to 1.
 */
#include "sample_data/media/synth.h"

#include "base/random.h"

#include <algorithm>

namespace sample {
namespace {

constexpr float kRate = kSampleRate;
constexpr float kRelease = 0.03f;
constexpr float kEffectPeak = 0.9f;

size_t SampleCount(float seconds) { return ToInt<size_t>(seconds * kRate); }

// Of a phase from 0 to 1; two parabolas are near enough for the ear.
float Sine(float phase) {
    // At phase 0.25, x is -0.5 and the result 1; at 0.75 it is -1.
    const float x = 2 * phase - 1;
    return -4 * x * (1 - std::fabs(x));
}

void Advance(float& phase, float hertz) {
    phase += hertz / kRate;
    // One subtraction is enough as long as `hertz` stays below the sample rate.
    if (phase >= 1) phase -= 1;
}

// A two-pole filter with a low-pass and a band-pass output.
struct Filter {
    float Low = 0, Band = 0;

    const Filter& Step(float input, float hertz, float damping) {
        // Without the cap, high pitches would make the feedback grow without end. It takes hold
        // from about 2546 Hz.
        const float tuning = std::min(2 * kPi * hertz / kRate, 1.0f);
        Low += tuning * Band;
        Band += tuning * (input - Low - damping * Band);
        return *this;
    }
};

class Oscillator {
public:
    // Keeps a reference, so the layer must outlive the oscillator. The noise is seeded from the
    // pitch alone, which makes it repeatable.
    explicit Oscillator(const Layer& layer) : Source(layer), Random{static_cast<uint32_t>(ToInt(layer.Pitch))} {}

    float Next(float pitch) {
        constexpr float kSmooth = 1.2f, kNarrow = 0.5f, kRinging = 0.2f;
        // Phase is carried on, not worked out from the time, so a gliding pitch bends without
        // jumps.
        Advance(Phase, pitch);
        const float saw = 2 * Phase - 1;
        switch (Source.Wave) {
        case Wave::Sine: return Sine(Phase);
        case Wave::Buzz: return First.Step(saw, 6 * pitch, kSmooth).Low;
        case Wave::Rumble: return First.Step(Noise(), pitch, kSmooth).Low * NoiseGain(pitch);
        case Wave::Hiss: return First.Step(Noise(), pitch, kNarrow).Band * NoiseGain(pitch) / 2;
        case Wave::Voice: break;
        }
        const float breath = saw + Noise() / 8;
        return First.Step(breath, Source.Vowel.First, kRinging).Band +
               Second.Step(breath, Source.Vowel.Second, kRinging).Band;
    }

private:
    float Noise() { return 2.0f * Random.Next() / kRandMax - 1; }
    // Keeps a narrow band of noise as loud as a wide one.
    static float NoiseGain(float pitch) { return Sqrt(kRate / (4 * pitch)); }

    const Layer& Source;
    RandomGenerator Random;
    float Phase = 0;
    Filter First, Second;
};

Samples Render(float seconds, std::initializer_list<Layer> layers) {
    Samples samples = Silence(seconds);
    for (const Layer& layer : layers) AddLayer(samples, layer);
    Normalise(samples, kEffectPeak);
    return samples;
}

} // namespace

Samples Silence(float seconds) { return Samples(SampleCount(seconds)); }

void AddLayer(Samples& samples, const Layer& layer) {
    const size_t start = std::min(SampleCount(layer.Start), samples.size());
    const size_t left = samples.size() - start;
    const size_t count = layer.Length > 0 ? std::min(SampleCount(layer.Length), left) : left;
    // Applied once a sample, this leaves 1/e, about 0.37, after Decay seconds.
    const float fade = layer.Decay > 0 ? 1 - 1 / (layer.Decay * kRate) : 1;

    Oscillator oscillator(layer);
    float level = layer.Level, beat = 0;
    for (size_t i = 0; i < count; ++i, level *= fade) {
        const float glide = 1 + (layer.Glide - 1) * i / count;
        // The lower of two ramps wins: up over the attack, 64 samples by default, and down over
        // the last 480. They keep the layer from clicking at its ends.
        const float edges = std::min({1.0f, i / (layer.Attack * kRate), (count - i) / (kRelease * kRate)});
        Advance(beat, layer.Pulse * glide);
        // In each beat the loudness falls from 1 towards 0.2 and then jumps back. Without a pulse
        // `beat` stays 0 and changes nothing.
        samples[start + i] += oscillator.Next(layer.Pitch * glide) * level * edges * (1 - 0.8f * beat);
    }
}

void Normalise(Samples& samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::fabs(sample));
    // Silence has no peak to divide by and stays as it is.
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

void CloseLoop(Samples& samples, float seconds) {
    // The samples must be at least as long as the overlap, or `kept` would wrap.
    const size_t overlap = SampleCount(seconds), kept = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / overlap;
        // At i = 0 this is samples[kept], the natural successor of the last sample kept, so the
        // jump back is not heard. The share then moves over to the sound's own start.
        samples[i] = samples[i] * share + samples[kept + i] * (1 - share);
    }
    samples.resize(kept);
}

Samples Shot(float seconds, std::initializer_list<Layer> layers) { return Render(seconds, layers); }

Samples Loop(float seconds, std::initializer_list<Layer> layers) {
    constexpr float kOverlap = 0.25f;
    // For a loop of 1 s this renders 20000 samples, of which 16000 stay. Blending takes weighted
    // means, so it cannot exceed the peak set before.
    Samples samples = Render(seconds + kOverlap, layers);
    CloseLoop(samples, kOverlap);
    return samples;
}

Bytes EncodePcm(const Samples& samples, int bits) {
    ByteWriter out;
    for (const float sample : samples) {
        // Silence is the middle of the unsigned range at 8 bits and 0 at 16. Any `bits` other than
        // 8 writes 16-bit samples.
        bits == 8 ? out.U8(ToInt<uint8_t>(sample * 127 + 128.5f)) : out.I16(ToInt<int16_t>(sample * 32767));
    }
    return out.Data();
}

void WriteWaveHead(ByteWriter& out, const WaveFormat& format, uint32_t dataSize) {
    constexpr uint32_t kFormatSize = 16, kHeaderSize = 36;
    const auto frameSize = static_cast<uint16_t>(format.Channels * format.Bits / 8);
    out.Append(AsBytes("RIFF"));
    // Leaves out the file's first 8 bytes but counts the padding: 5 bytes of data give 36 + 5 + 1
    // = 42, while the data size below stays 5.
    out.U32(kHeaderSize + dataSize + dataSize % 2);
    out.Append(AsBytes("WAVEfmt "));
    out.U32(kFormatSize);
    out.U16(static_cast<uint16_t>(format.Coding));
    out.U16(format.Channels);
    out.U32(format.Rate);
    out.U32(format.Rate * frameSize);
    out.U16(frameSize);
    out.U16(format.Bits);
    out.Append(AsBytes("data"));
    out.U32(dataSize);
}

Bytes EncodeWave(const Samples& samples, int bits) {
    const Bytes data = EncodePcm(samples, bits);
    const auto size = static_cast<uint32_t>(data.size());
    ByteWriter out;
    WriteWaveHead(out, {.Bits = static_cast<uint16_t>(bits)}, size);
    out.Append(data);
    out.Zeros(size % 2);
    return out.Data();
}

} // namespace sample
