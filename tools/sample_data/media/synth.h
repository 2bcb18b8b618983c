// A small synthesiser: a sound is a few layers of tone or noise, each with a glide, an envelope and a pulse.
#pragma once

#include "base/bytes.h"

#include <initializer_list>

namespace sample {

constexpr int kSampleRate = 16000;
// Mono; full scale is -1 to 1.
using Samples = std::vector<float>;

enum class Wave {
    Sine,
    Buzz,   // a softened sawtooth
    Rumble, // noise below the pitch
    Hiss,   // noise around the pitch
    Voice,  // a sawtooth through a mouth
};

// The two lowest resonances of the mouth, in hertz.
struct Vowel {
    float First, Second;
};
constexpr Vowel kAh{730, 1100}, kEh{530, 1800}, kEe{300, 2250}, kOh{500, 850}, kOo{320, 800};

// Times are in seconds and rates in hertz.
struct Layer {
    sample::Wave Wave;
    float Pitch;
    float Glide = 1; // the factor that the pitch and the pulse have gained at the layer's end
    float Level = 1;
    float Start = 0;
    float Length = 0; // 0 for all that is left
    float Attack = 0.004f;
    float Decay = 0; // the time in which it falls to a third; 0 holds it
    float Pulse = 0; // beats, as of an engine
    sample::Vowel Vowel = kAh;
};

Samples Silence(float seconds);
// What reaches past the end is cut off.
void AddLayer(Samples& samples, const Layer& layer);
void Normalise(Samples& samples, float peak);
// Blends the last `seconds` into the start and drops them, so that the rest repeats without a seam.
void CloseLoop(Samples& samples, float seconds);

// Both come normalised.
Samples Shot(float seconds, std::initializer_list<Layer> layers);
Samples Loop(float seconds, std::initializer_list<Layer> layers);

// Unsigned samples of 8 bits, or signed ones of 16.
Bytes EncodePcm(const Samples& samples, int bits);

enum class WaveCoding : uint16_t { Pcm = 1, Floats = 3 };
struct WaveFormat {
    WaveCoding Coding = WaveCoding::Pcm;
    uint16_t Channels = 1;
    uint32_t Rate = kSampleRate;
    uint16_t Bits = 16;
};
// Everything before the samples of a wave file whose samples take `dataSize` bytes; an odd size is padded after them.
void WriteWaveHead(ByteWriter& out, const WaveFormat& format, uint32_t dataSize);
Bytes EncodeWave(const Samples& samples, int bits = 16);

} // namespace sample
