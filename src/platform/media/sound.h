// Sound effects: WAV files played on projects, of which the loudest few are heard.
#pragma once

#include "base/bytes.h"
#include "base/flags.h"

#include <string_view>

struct Project;
namespace host {
class DirectSound;
}

// The same file with other flags is another sound.
enum class SoundFlag : uint8_t {
    Looping = 0x1,
    Background = 0x2,  // loaded on a thread of its own, reported to DLGSoundReady, and unloaded once it has played
    EnginePitch = 0x4, // rises with the project's speed and drive
};
template <>
inline constexpr bool kIsFlagEnum<SoundFlag> = true;
using SoundFlags = Flags<SoundFlag>;

constexpr int kNoSound = -1;

// While it is set UpdateSoundChannels does nothing. Set at first.
extern bool SoundUpdateHold;

// False when sound stays off; everything here then does nothing.
bool InitSound(int channels, int bitsPerSample, int samplesPerSecond, int maxPlayingChannels);
void ShutdownSound();
void SetMaxSoundChannels(int count);
// None while sound is off.
host::DirectSound* GetDirectSound();
void SetSoundExclusive(bool exclusive);

// The sound's index, or kNoSound.
int LoadFX(std::string_view name, SoundFlags flags);
// `volume` is 0 to 1; `range` is the audible radius in units of 8000. Asking again for a loop that the project already
// plays at this volume does nothing.
void PlayFX(std::string_view name, Project& project, float volume, float range, SoundFlags flags = {});
// Without a name, every sound of the project.
void StopFX(std::string_view name, Project& project);
void StopProjectSounds(Project& project);
// Silence until the next UpdateSoundChannels.
void MuteAllChannels();
// Once for each rendered frame.
void UpdateSoundChannels();

// The length in ticks if each sample were one byte; 0 for a file that cannot be read.
int CheckWAVLength(std::string_view name);

// The saved game's section.
void SaveLoopingSounds(ByteWriter& out);
void LoadLoopingSounds(ByteReader& in);

// The level's list of sounds to load before play.
void SavePreloadList(std::string_view path);
void PreloadSounds(std::string_view path);
