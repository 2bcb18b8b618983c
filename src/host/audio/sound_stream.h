// A voice that plays whatever is handed to it, in order: music, or a video's sound.
#pragma once

#include "host/audio/mixer.h"

#include <deque>

namespace host {

class SoundStream final : private Voice {
public:
    SoundStream(std::shared_ptr<Mixer> mixer, Line line);
    ~SoundStream();

    // At the mixer's rate.
    void Append(std::span<const StereoSample> samples);
    double SecondsQueued() const;

private:
    void MixInto(std::span<StereoSample> block) override;

    std::shared_ptr<Mixer> Output;
    Line Route;
    std::deque<StereoSample> Queue;
};

} // namespace host
