// The looping sounds in a saved game.
#include "platform/media/sound_channels.h"
#include "world/projects.h"

#include <cstdio>

namespace {

// An entry is the sum of what SaveChannel writes: 2 + 64 + 4 + 4 + 12 bytes up to the first links,
// then 8 fields of 4 and another 12, which makes 130.
constexpr size_t kEntrySize = 130;
// The format keeps room for links that mean nothing in a file.
constexpr size_t kLinksSize = 12;
// Stretches of an entry that a load has no use for.
constexpr size_t kAfterFlags = 18, kAfterBaseVolume = 32;

// The order and widths here are the file format, and LoadChannel steps through the same layout. A
// field added or resized here also changes kEntrySize and the stretches that a load skips.
void SaveChannel(ByteWriter& out, const VCha& channel) {
    const Sound& sound = *channel.Sound;
    std::printf("SaveGame:Sound %s Pro[%d] %f,%f,%d\n", sound.Name.c_str(), channel.Project->ProInx, channel.BaseVolume,
                channel.Range, sound.Flags.Raw());
    out.U16(static_cast<uint16_t>(channel.Project->ProInx));
    out.Text(sound.Name, kSoundNameSize);
    out.U8(sound.SelectedCount);
    out.U8(sound.Flags.Raw());
    out.U8(sound.BytesPerSample);
    out.Zeros(1);
    out.U32(sound.DataLength);
    out.Zeros(kLinksSize);
    out.F32(channel.Range);
    out.F32(channel.Volume);
    out.F32(channel.BaseVolume);
    out.F32(channel.Pan);
    out.U32(channel.Frequency);
    out.U32(channel.Position);
    out.F32(channel.LastTime);
    // Playing is bit 0 and Selected bit 1, so a channel that is both gives 3.
    out.U32(channel.Playing | channel.Selected << 1);
    out.Zeros(kLinksSize);
}

void LoadChannel(ByteReader& in) {
    const int projectIndex = in.U16();
    const std::string name = in.Text(kSoundNameSize);
    in.U8(); // the selected count
    const auto flags = SoundFlags::FromRaw(in.U8());
    in.Skip(kAfterFlags);
    const float range = in.FiniteF32();
    in.F32(); // the last frame's volume
    const float baseVolume = in.FiniteF32();
    in.Skip(kAfterBaseVolume);

    std::printf("LoadGame:Sound %s Pro[%d] %f,%f,%d\n", name.c_str(), projectIndex, baseVolume, range, flags.Raw());
    // The whole entry has been read by now, so one with an unknown project is dropped without
    // shifting the next.
    if (projectIndex < PMax()) PlayFX(name, *Pro[projectIndex], baseVolume, range, flags);
}

} // namespace

void SaveLoopingSounds(ByteWriter& out) {
    // Held throughout, so that the channels counted are the ones written.
    const LoadFXLock lock;
    const size_t countOffset = out.Size();
    // Holds the place of the count, which is known after the walk.
    out.U32(0);
    int count = 0;
    for (const VCha& channel : VChaList) {
        if (!channel.Sound->Loops()) continue;
        SaveChannel(out, channel);
        ++count;
    }
    out.PatchU32(countOffset, count);
    std::printf("SaveGame: Saved %d looping sounds!\n", count);
}

void LoadLoopingSounds(ByteReader& in) {
    for (int count = in.Count(kEntrySize); count > 0; --count) LoadChannel(in);
    FreeChannels([](const VCha& channel) { return channel.Sound->Flags.Has(SoundFlag::Background); });
}
