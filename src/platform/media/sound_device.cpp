// Switching sound on and off.
#include "base/fatal.h"
#include "host/clock.h"
#include "platform/media/sound_channels.h"
#include "platform/media/sound_loader.h"

using host::SoundResult;

// None while sound is off.
static std::unique_ptr<host::DirectSound> Device;

// Stereo at 16 bits and 22050 samples a second gives a block of 4 bytes and 88200 bytes a second.
static host::WaveFormat PcmFormat(int channels, int bitsPerSample, int samplesPerSecond) {
    const int blockAlign = channels * bitsPerSample / 8;
    return {.Channels = static_cast<uint16_t>(channels),
            .SamplesPerSecond = static_cast<uint32_t>(samplesPerSecond),
            .AverageBytesPerSecond = static_cast<uint32_t>(blockAlign * samplesPerSecond),
            .BlockAlign = static_cast<uint16_t>(blockAlign),
            .BitsPerSample = static_cast<uint16_t>(bitsPerSample)};
}

bool InitSound(int channels, int bitsPerSample, int samplesPerSecond, int maxPlayingChannels) {
    // A second call changes nothing and returns false, though sound is on.
    if (Device) return false;
    // The device stays local until every step has worked. An early return destroys it, and
    // GetDirectSound goes on returning null.
    std::unique_ptr<host::DirectSound> device;
    switch (host::DirectSound::Create(device)) {
    case SoundResult::Ok: break;
    case SoundResult::NoDriver: return false;
    case SoundResult::Allocated: FatalError("Sound device already allocated.\n");
    default: FatalError("Unknown sound device error.\n");
    }
    device->SetCooperativeLevel(true);
    if (device->CreatePrimaryBuffer() != SoundResult::Ok) FatalError("Could not create primary buffer.");
    // A refused format merely leaves sound off, while a missing primary buffer ends the program.
    if (device->SetPrimaryFormat(PcmFormat(channels, bitsPerSample, samplesPerSecond)) != SoundResult::Ok) return false;

    Device = std::move(device);
    SetMaxSoundChannels(maxPlayingChannels);
    return true;
}

void ShutdownSound() {
    constexpr double kSettleTime = 0.1;
    if (!Device) return;
    LoadFXLock::Abandon();
    // This waits for the loader threads, which may still be adding to SoundTable, so it must come
    // before the tables are cleared.
    DropSoundRequests();
    MuteAllChannels();
    host::Sleep(kSettleTime);
    // Channels point at their sounds, so they go first. Both hold buffers of the device, which
    // goes last.
    VChaList.clear();
    SoundTable.clear();
    Device->SetCooperativeLevel(false);
    Device.reset();
    host::Sleep(kSettleTime);
}

host::DirectSound* GetDirectSound() { return Device.get(); }

void SetSoundExclusive(bool exclusive) {
    if (Device) Device->SetCooperativeLevel(exclusive);
}
