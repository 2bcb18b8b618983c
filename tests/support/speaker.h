// Listens to what the mixer really sends to the sound device.
#pragma once

#include "host/audio/mixer.h"

struct Recording {
    std::vector<host::StereoSample> Samples;

    // Root mean squares, from 0 to 1.
    float Left() const;
    float Right() const;
    // Of a pure tone, in hertz.
    float Pitch() const;
};

// Sends the sound that is started from now on to a file in the working directory.
void ConnectSpeaker();
// What is played from now on, once the mixer has had time to take in the latest changes.
Recording Listen(double seconds = 0.15);
// All that has been played.
Recording EverythingHeard();
