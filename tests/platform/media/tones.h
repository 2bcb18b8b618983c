// Pure tones for the sound tests.
#pragma once

#include "host/files.h"
#include "sample_data/media/synth.h"

#include <gtest/gtest.h>

// A whole number of periods, so that it loops. Its root mean square is kToneLevel.
inline sample::Samples Tone(int hertz, float seconds = 1) {
    sample::Samples samples = sample::Silence(seconds);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = Sin(2 * kPi * (i * hertz % sample::kSampleRate) / sample::kSampleRate) / 2;
    return samples;
}
constexpr float kToneLevel = 0.3536f;

inline void WriteTone(std::string_view path, int hertz, float seconds = 1) {
    ASSERT_TRUE(host::WriteFile(path, sample::EncodeWave(Tone(hertz, seconds))));
}
