// Virtual channels, each one sound on one project. There may be any number; only the chosen few really play.
#pragma once

#include "platform/media/sound_table.h"

#include <deque>

struct VCha {
    ::Project* Project;
    ::Sound* Sound;
    float Range;
    float BaseVolume;
    float Volume = 0;
    float Pan = 0.5f; // 0 is left, 1 right
    uint32_t Frequency = 0;
    uint32_t Position = 0; // bytes played by the clock, whether heard or not
    float LastTime = 0;
    bool Playing = false;
    bool Selected = false;
    std::unique_ptr<host::SoundBuffer> Buffer; // a duplicate of the sound's
};

// Loudest first after each update; new channels enter at the front. A battle keeps a thousand of them, so they are
// not one block that each new channel would move.
using ChannelList = std::deque<VCha>;
extern ChannelList VChaList;

// PlayFX without the loader thread.
void PlayAtOnce(std::string_view name, Project& project, float volume, float range, SoundFlags flags);

// Returns the next channel. A background-loaded sound goes with its last one.
ChannelList::iterator FreeVCha(ChannelList::iterator channel);

// Frees the channels for which `doomed` holds. It is asked once for each, and may change the channel.
template <typename Test>
void FreeChannels(Test&& doomed) {
    const LoadFXLock lock;
    for (auto channel = VChaList.begin(); channel != VChaList.end();) {
        channel = doomed(*channel) ? FreeVCha(channel) : channel + 1;
    }
}
