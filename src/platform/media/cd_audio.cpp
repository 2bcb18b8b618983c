/*
 * Plays a CD track, repeats it and sets the volume of the CD and wave lines in the mixer.
 * PlayCDTrack opens the drive and remembers the track, ReplayCDTrack starts that track again on
 * the same drive, and StopCD closes it. A failed start sets CDUnavailable, which nothing here
 * clears, so later calls to PlayCDTrack do nothing.
 */
#include "platform/media/cd_audio.h"

#include "base/math.h"
#include "host/audio/cd_player.h"
#include "host/audio/mixer_lines.h"

#include <algorithm>
#include <cstdio>

namespace {

std::unique_ptr<host::CdPlayer> Drive;
bool CDUnavailable;
bool CDPlaying; // stays set when a repeat fails, so that the CD is silent until the next StopCD
uint8_t CDTrack;

void CloseWith(const char* complaint) {
    Drive.reset();
    std::printf("%s\n", complaint);
}

bool StartTrack(uint8_t track) {
    Drive = host::CdPlayer::Open();
    if (!Drive) {
        CloseWith("Error open cd");
    } else if (!Drive->UseTrackTimes()) {
        CloseWith("Error cd 2");
    } else if (!Drive->Play(track)) {
        CloseWith("Error cd 3");
    }
    // CloseWith empties Drive, so a drive that is still there means that each step worked.
    return Drive != nullptr;
}

// The first active source line of that kind, or else the last.
const host::MixerLine* FindLine(host::Line component) {
    const host::MixerLine* found = nullptr;
    for (const host::MixerDestination& destination : host::MixerDestinations) {
        for (const host::MixerLine& line : destination.Connections) {
            if (!line.IsSource || line.Component != component) continue;
            if (line.Active) return &line;
            // The search goes on, since an active line may still follow.
            found = &line;
        }
    }
    return found;
}

void SetVolume(host::Line component, const char* label, float fraction) {
    const host::MixerLine* line = FindLine(component);
    std::printf("%s=%d\n", label, line ? line->Id : -1);
    if (!line) return;
    for (const host::MixerControl& control : line->Controls) {
        if (!control.IsVolume || control.Disabled) continue;
        std::printf("Mixer Sound Volume=%d\n", static_cast<int>(host::LineVolume(component)));
        std::fflush(stdout);
        const double span = control.Maximum - control.Minimum;
        // The fraction is clamped and then spread over the control's own range: 0.25 on a range of
        // 100 to 500 gives 200.
        host::SetLineVolume(component, control.Minimum + ToInt(std::clamp(fraction, 0.0f, 1.0f) * span));
    }
}

} // namespace

void PlayCDTrack(uint8_t track) {
    // A call while a track is playing is ignored, so a change of track needs StopCD first.
    if (CDUnavailable || CDPlaying) return;
    CDTrack = track;
    CDPlaying = StartTrack(track);
    CDUnavailable = !CDPlaying;
}

void ReplayCDTrack(int device) {
    // The device number must match the open drive, so a call for another device, or one after
    // StopCD, has no effect.
    if (Drive && Drive->Id() == device && !Drive->Play(CDTrack)) CloseWith("Error cd 3");
}

void StopCD() {
    Drive.reset();
    CDPlaying = false;
}

void SetCDLineVolume(float fraction) { SetVolume(host::Line::CompactDisc, "cdline", fraction); }

void SetWaveLineVolume(float fraction) { SetVolume(host::Line::WaveOut, "wavline", fraction); }
