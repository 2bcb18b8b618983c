/*
 * Keeps the list of virtual channels: adds one when a sound is played on a project, and removes it
 * when the sound or the project stops. Nothing here starts a buffer; a new channel is silent and
 * merely listed. LoadFXLock covers the list, the sound table and each project's SoundChannels
 * count, which must change together. StopFX holds that lock while FreeChannels takes it again, so
 * it has to be re-entrant.
 */
#include "platform/media/sound_channels.h"

#include "base/fatal.h"
#include "base/text.h"
#include "platform/media/sound_loader.h"
#include "platform/shell/timer.h"
#include "world/project.h"

#include <algorithm>
#include <cstdio>

ChannelList VChaList;

namespace {

// A sound that does not loop never counts as existing, so its plays overlap. A loop at 0.5 asked
// for again at 0.5 is found, but at 0.6 it gets a second channel.
bool SoundExist(const Sound& sound, const Project& project, float volume) {
    return sound.Loops() && std::ranges::any_of(VChaList, [&](const VCha& channel) {
               return channel.Project == &project && channel.Sound == &sound && channel.BaseVolume == volume;
           });
}

const char* DuplicationComplaint(host::SoundResult result) {
    using enum host::SoundResult;
    switch (result) {
    case Allocated: return "VCha Error:1\n";
    case InvalidCall: return "VCha Error:2\n";
    case InvalidParam: return "VCha Error:3\n";
    case OutOfMemory: return "VCha Error:4\n";
    case Uninitialized: return "5\n";
    default: return "";
    }
}

void AddVCha(Sound& sound, Project& project, float volume, float range) {
    VCha channel{.Project = &project,
                 .Sound = &sound,
                 .Range = range,
                 .BaseVolume = volume,
                 .Frequency = sound.Buffer->GetFrequency(),
                 .LastTime = static_cast<float>(GetTime())};
    // A duplicate shares the samples but has its own position and volume, so one sound can play on
    // several projects at once.
    const host::SoundResult result = GetDirectSound()->DuplicateSoundBuffer(*sound.Buffer, channel.Buffer);
    if (result != host::SoundResult::Ok) {
        std::printf("%s", DuplicationComplaint(result));
        FatalError("Cannot allocate virtual channel.");
    }
    AllocateOrDie("Could not allocate single soundchannel!", [&] { VChaList.push_front(std::move(channel)); });
    // StopProjectSounds trusts this count and skips the search at 0, so each added channel must
    // raise it and FreeVCha must lower it.
    ++project.SoundChannels;
}

} // namespace

void PlayAtOnce(std::string_view name, Project& project, float volume, float range, SoundFlags flags) {
    // Held from the lookup until the channel is listed, so that the sound cannot be unloaded in
    // between.
    const LoadFXLock lock;
    const int index = LoadFX(name, flags);
    if (index == kNoSound) return;
    Sound& sound = *SoundTable[index];
    if (!sound.Buffer) FatalError("Trying to play sound with empty buffer.");
    if (!SoundExist(sound, project, volume)) AddVCha(sound, project, volume, range);
}

void PlayFX(std::string_view name, Project& project, float volume, float range, SoundFlags flags) {
    if (flags.Has(SoundFlag::Background)) {
        StartSoundThread(name, project, volume, range, flags);
    } else {
        PlayAtOnce(name, project, volume, range, flags);
    }
}

void StopFX(std::string_view name, Project& project) {
    if (name.empty()) return StopProjectSounds(project);
    const LoadFXLock lock;
    const auto first =
        std::ranges::find_if(SoundTable, [&](const auto& sound) { return EqualsNoCase(sound->Name, name); });
    if (first == SoundTable.end()) return;
    FreeChannels([&](const VCha& channel) { return channel.Project == &project && channel.Sound == first->get(); });
}

// Most projects that are freed never had a sound, and the list is long in a battle.
void StopProjectSounds(Project& project) {
    const LoadFXLock lock; // the count changes with the list
    if (project.SoundChannels == 0) return;
    FreeChannels([&](const VCha& channel) { return channel.Project == &project; });
}

// The caller must hold LoadFXLock. The sound and the project are reached through the channel, so
// both are used before the erase destroys it.
ChannelList::iterator FreeVCha(ChannelList::iterator channel) {
    Sound& sound = *channel->Sound;
    --channel->Project->SoundChannels;
    const auto next = VChaList.erase(channel);
    // Counted after the erase, so 0 means that the channel just removed was the last one on this
    // sound.
    if (sound.Flags.Has(SoundFlag::Background) && std::ranges::count(VChaList, &sound, &VCha::Sound) == 0) {
        sound.Buffer.reset();
    }
    return next;
}

// The channels stay listed with their Position, so they can be taken up again later.
void MuteAllChannels() {
    const LoadFXLock lock;
    for (VCha& channel : VChaList) {
        if (!channel.Playing) continue;
        channel.Buffer->Stop();
        channel.Buffer->SetVolume(host::kSilence);
        channel.Playing = false;
    }
}
