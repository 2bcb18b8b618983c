/*
 * Queues samples from the program and mixes them into the device's blocks, with the mixer's lock
 * around both sides of the queue.
 */
#include "host/audio/sound_stream.h"

#include <algorithm>

namespace host {

SoundStream::SoundStream(std::shared_ptr<Mixer> mixer, Line line) : Output(std::move(mixer)), Route(line) {
    Output->Add(*this);
}

SoundStream::~SoundStream() { Output->Remove(*this); }

void SoundStream::Append(std::span<const StereoSample> samples) {
    const auto lock = Output->Lock();
    Queue.insert(Queue.end(), samples.begin(), samples.end());
}

double SoundStream::SecondsQueued() const {
    const auto lock = Output->Lock();
    return static_cast<double>(Queue.size()) / kMixRate;
}

// Takes no lock, since the mixer already holds it here. When 100 samples are queued for a block of
// 512, the other 412 stay as they were.
void SoundStream::MixInto(std::span<StereoSample> block) {
    const float gain = LineGain(Route);
    for (StereoSample& sample : block.first(std::min(block.size(), Queue.size()))) {
        sample.Left += Queue.front().Left * gain;
        sample.Right += Queue.front().Right * gain;
        Queue.pop_front();
    }
}

} // namespace host
