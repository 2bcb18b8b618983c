// Music from the CD, and the volumes of the mixer's lines.
#pragma once

#include <cstdint>

// Starts the track, which then repeats, unless one is playing or the CD has ever failed.
void PlayCDTrack(uint8_t track);
void StopCD();
// For the device's notification that it has played the track through.
void ReplayCDTrack(int device);

// Fractions from 0 to 1.
void SetCDLineVolume(float fraction);
void SetWaveLineVolume(float fraction);
