/*
 * Has SDL write its sound to a raw file in the working directory, then reads that file back and
 * measures loudness and pitch. ConnectSpeaker has to run before the sound device is opened, as the
 * driver is chosen then.
 */
#include "support/speaker.h"

#include "base/fatal.h"
#include "host/clock.h"
#include "host/files.h"

#include <cstdlib>

namespace {

constexpr const char* kFile = "speaker.raw";

float RootMeanSquare(const Recording& recording, float host::StereoSample::*side) {
    double sum = 0;
    for (const host::StereoSample& sample : recording.Samples) sum += Square(sample.*side);
    return static_cast<float>(std::sqrt(sum / recording.Samples.size()));
}

} // namespace

float Recording::Left() const { return RootMeanSquare(*this, &host::StereoSample::Left); }

float Recording::Right() const { return RootMeanSquare(*this, &host::StereoSample::Right); }

// Counts the rises through zero on the left side, one per wave: 66 in 0.15 seconds make 440 hertz.
float Recording::Pitch() const {
    int rises = 0;
    for (size_t i = 1; i < Samples.size(); ++i) rises += Samples[i - 1].Left < 0 && Samples[i].Left >= 0;
    return static_cast<float>(rises) * host::kMixRate / Samples.size();
}

void ConnectSpeaker() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", kFile, 1);
}

Recording EverythingHeard() {
    const Bytes file = host::ReadFile(kFile).value_or(Bytes());
    // Little-endian 16-bit values: the bytes 0x00 0x40 give 16384, which is 0.5.
    const auto sample = [&](size_t at) { return static_cast<int16_t>(file[at] | file[at + 1] << 8) / 32768.0f; };
    Recording recording;
    // A last sample that is only partly written is left out.
    for (size_t at = 0; at + 4 <= file.size(); at += 4) recording.Samples.push_back({sample(at), sample(at + 2)});
    return recording;
}

// Counting samples, not time, keeps a busy machine from spoiling the result.
Recording Listen(double seconds) {
    // Skips samples that were already on their way when the call was made.
    constexpr size_t kUnderWay = 4096;
    const size_t first = EverythingHeard().Samples.size() + kUnderWay;
    const size_t last = first + static_cast<size_t>(seconds * host::kMixRate);
    for (const double deadline = host::Now() + 60; host::Now() < deadline; host::Sleep(0.05)) {
        const Recording all = EverythingHeard();
        if (all.Samples.size() >= last) return {{all.Samples.begin() + first, all.Samples.begin() + last}};
    }
    FatalError("The sound device has stopped");
}
