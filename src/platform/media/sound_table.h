// The loaded sounds, and the lock that the rest of the sound code shares with the loader threads.
#pragma once

#include "host/audio/direct_sound.h"
#include "platform/media/sound.h"

constexpr size_t kSoundNameSize = 64;

struct Sound {
    std::string Name;
    SoundFlags Flags;
    uint8_t SelectedCount = 0; // its channels that this frame has chosen
    uint8_t BytesPerSample = 0;
    uint32_t DataLength = 0;
    std::unique_ptr<host::SoundBuffer> Buffer; // none while the entry is free

    bool Loops() const { return Flags.Has(SoundFlag::Looping); }
};

// A Sound never moves.
extern std::vector<std::unique_ptr<Sound>> SoundTable;

// Held for every access to the table and to the channels. A thread may hold it several times over.
class LoadFXLock {
public:
    LoadFXLock();
    ~LoadFXLock();
    LoadFXLock(const LoadFXLock&) = delete;
    LoadFXLock& operator=(const LoadFXLock&) = delete;

    // For a thread that shuts down from inside the sound code, and so will never come back to unlock.
    static void Abandon();
};
