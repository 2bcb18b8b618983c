/*
 * Loads wave files into sound buffers and keeps them in a table whose indices serve as handles.
 * LoadFX returns the entry that already holds the sound, or reads the file and fills a free entry.
 * The table is shared between threads, so look-up, loading and list handling run under LoadFXLock,
 * which nests because PreloadSounds holds it while calling LoadFX. SavePreloadList writes out the
 * names and flags of what is loaded, and PreloadSounds feeds such a list back through LoadFX.
 */
#include "platform/media/sound_table.h"

#include "base/fatal.h"
#include "base/text.h"
#include "host/files.h"
#include "platform/media/wave_file.h"

#include <algorithm>
#include <cstdio>
#include <utility>

std::vector<std::unique_ptr<Sound>> SoundTable;

namespace {

std::mutex Mutex;
// A std::mutex must not be locked twice by one thread, so each thread counts its own nesting and
// touches the mutex at the outermost level.
thread_local int LockDepth;

// Flags are part of the identity: one file asked for with two sets of flags takes two entries.
int FindLoaded(std::string_view name, SoundFlags flags) {
    const auto found = std::ranges::find_if(SoundTable, [&](const auto& sound) {
        return sound->Buffer && sound->Flags == flags && EqualsNoCase(sound->Name, name);
    });
    return found == SoundTable.end() ? kNoSound : static_cast<int>(found - SoundTable.begin());
}

// When no entry is free, find_if stops at the end, and that index is where push_back puts the new
// one. The entry counts as free until it gets a Buffer, so the caller keeps the lock until then.
int TakeFreeEntry() {
    const auto index =
        std::ranges::find_if(SoundTable, [](const auto& sound) { return !sound->Buffer; }) - SoundTable.begin();
    if (index == std::ssize(SoundTable)) {
        auto sound = AllocateOrDie("Could not allocate Sound.", [] { return std::make_unique<Sound>(); });
        AllocateOrDie("Could not allocate soundlist.", [&] { SoundTable.push_back(std::move(sound)); });
    }
    return static_cast<int>(index);
}

void RequireStep(host::SoundResult result, const char* step) {
    if (result == host::SoundResult::Ok) return;
    std::printf("Could not %s buffer.\n", step);
    FatalError("Could not allocate sound for channel.");
}

std::unique_ptr<host::SoundBuffer> CreateFilledBuffer(const WaveFile& wave) {
    std::unique_ptr<host::SoundBuffer> buffer;
    RequireStep(GetDirectSound()->CreateSoundBuffer(wave.Format, wave.Samples.size(), buffer), "create");
    std::span<uint8_t> samples;
    RequireStep(buffer->Lock(samples), "lock");
    if (!samples.data()) FatalError("Data NULL in LoadFX().");
    std::ranges::copy(wave.Samples, samples.begin());
    RequireStep(buffer->Unlock(), "unlock");
    return buffer;
}

} // namespace

LoadFXLock::LoadFXLock() {
    if (LockDepth++ == 0) Mutex.lock();
}

LoadFXLock::~LoadFXLock() {
    if (--LockDepth == 0) Mutex.unlock();
}

void LoadFXLock::Abandon() {
    // Unlocks once however deep the nesting: a depth of 3 becomes 0. A thread that holds nothing
    // leaves the mutex alone.
    if (std::exchange(LockDepth, 0) > 0) Mutex.unlock();
}

int LoadFX(std::string_view name, SoundFlags flags) {
    if (!GetDirectSound()) return kNoSound;
    // Covers everything from the look-up to the filled entry, or two threads could load the same
    // sound twice. Other threads wait while the file is read.
    const LoadFXLock lock;
    if (const int loaded = FindLoaded(name, flags); loaded != kNoSound) return loaded;

    const std::string path(name);
    std::printf("LoadFX(%s)\n", path.c_str());
    std::fflush(stdout);
    if (path.size() >= kSoundNameSize) FatalError("LoadFX() filename too long!");
    const std::optional<WaveFile> wave = ReadWaveFile(path);
    if (!wave) {
        std::printf("Could not load sound: %s\n", path.c_str());
        return kNoSound;
    }

    // Taken after the file has been read, so a missing or unplayable file leaves the table as it
    // was.
    const int index = TakeFreeEntry();
    std::printf("Loaded FX:%s to Index:%d\n", path.c_str(), index);
    *SoundTable[index] = {.Name = path,
                          .Flags = flags,
                          .BytesPerSample = static_cast<uint8_t>(wave->Format.BitsPerSample / 8),
                          .DataLength = static_cast<uint32_t>(wave->Samples.size()),
                          .Buffer = CreateFilledBuffer(*wave)};
    std::printf("LoadFX(%s) ends\n", path.c_str());
    std::fflush(stdout);
    return index;
}

void SavePreloadList(std::string_view path) {
    if (!GetDirectSound()) return;
    const LoadFXLock lock;
    ByteWriter out;
    for (const auto& sound : SoundTable) {
        if (!sound->Buffer) continue;
        // The extra byte is the zero that ends the name; PreloadSounds reads up to it and then
        // takes four bytes of flags.
        out.Text(sound->Name, sound->Name.size() + 1);
        out.U32(sound->Flags.Raw());
    }
    // Without the list, sounds are merely loaded later.
    static_cast<void>(host::WriteFile(path, out.Data()));
}

void PreloadSounds(std::string_view path) {
    std::printf("preloading sounds...\n");
    const Bytes file = host::ReadFile(path).value_or(Bytes());
    ByteReader in(file, path, OnDamage::Note);
    // A few bytes of the list can ask for a long file. What is left out is loaded when it is needed.
    constexpr size_t kMostBytes = 32 << 20;
    // The limit is tested before each load, so the sound that crosses it is still loaded. A
    // repeated name counts again although LoadFX finds it in the table, so repeats use up the
    // limit too.
    for (size_t loaded = 0; !in.AtEnd() && loaded < kMostBytes;) {
        std::string name;
        while (const uint8_t c = in.U8()) name += static_cast<char>(c);
        const uint32_t flags = in.U32();
        // What is left of a damaged list is dropped; the level's end writes a new one.
        if (in.Damaged() || name.size() >= kSoundNameSize) return;
        std::printf("preload: %s flags=%x ... ", name.c_str(), flags);
        const LoadFXLock lock; // a loader thread may grow the table between the load and the look at it
        const int index = LoadFX(name, SoundFlags::FromRaw(static_cast<uint8_t>(flags)));
        if (index != kNoSound) loaded += SoundTable[index]->DataLength;
        std::printf("ok\n");
    }
}
