// Sounds that are loaded on threads of their own and then handed to the main thread: the spoken lines.
#pragma once

#include "platform/media/sound.h"

// While sound is off there is nothing to load, but the requester is still answered.
void StartSoundThread(std::string_view name, const Project& project, float volume, float range, SoundFlags flags);
// Plays what has been loaded and tells the dialogue of every outcome.
void HandOverLoadedSounds();
// Waits for all loader threads and forgets their requests.
void DropSoundRequests();
