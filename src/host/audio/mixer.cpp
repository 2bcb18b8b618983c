/*
 * Opens the sound device through SDL and adds up all voices for it. Callers of Open share one
 * mixer for as long as somebody holds it; after that the device closes, and the next Open starts
 * afresh. SDL calls Fill on its own thread, under the same lock as Add and Remove. Voices are bare
 * pointers, so each must be removed before it dies.
 */
#include "host/audio/mixer.h"

#include "base/math.h"

#include <SDL.h>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <utility>

namespace host {
namespace {

// The sound libraries that SDL tries in turn print their own complaints when they find no device. The one line that
// matters is ours.
class QuietErrors {
public:
    QuietErrors() : Kept(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy stderr could not be restored, so it is then left as it is.
        if (Kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietErrors() {
        if (Kept < 0) return;
        dup2(Kept, STDERR_FILENO);
        close(Kept);
    }

private:
    int Kept;
};

std::shared_ptr<Mixer> NoDevice() {
    static bool told;
    if (!std::exchange(told, true)) {
        std::fprintf(stderr, "There is no sound device (%s), so the game runs silently.\n", SDL_GetError());
    }
    return nullptr;
}

} // namespace

// Atomic, because the game sets these while the device's thread reads them in mixing.
static std::atomic<uint32_t> LineVolumes[] = {kFullLineVolume, kFullLineVolume};

uint32_t LineVolume(Line line) { return LineVolumes[static_cast<size_t>(line)]; }

void SetLineVolume(Line line, uint32_t volume) { LineVolumes[static_cast<size_t>(line)] = volume; }

std::shared_ptr<Mixer> Mixer::Open() {
    // Weak, so that this variable alone does not keep the device open.
    static std::weak_ptr<Mixer> current;
    if (auto mixer = current.lock()) return mixer;

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::optional<QuietErrors> quiet(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // Gives stderr back before NoDevice prints its line.
        quiet.reset();
        return NoDevice();
    }
    auto mixer = std::make_shared<Mixer>();
    const SDL_AudioSpec format{
        .freq = kMixRate,
        .format = AUDIO_S16SYS,
        .channels = 2,
        .samples = 1024,
        .callback =
            [](void* self, Uint8* bytes, int size) {
                // The size is in bytes: 1024 stereo frames arrive as 4096 bytes, or 2048 numbers.
                static_cast<Mixer*>(self)->Fill({reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
            },
        .userdata = mixer.get(),
    };
    // With no changes allowed, SDL converts for the device itself, and Fill can count on this
    // format.
    mixer->Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    quiet.reset();
    if (mixer->Device == 0) return NoDevice();
    SDL_PauseAudioDevice(mixer->Device, 0);
    current = mixer;
    return mixer;
}

Mixer::~Mixer() {
    // Closing waits for a running callback, so Fill is done before the members it uses are
    // destroyed.
    if (Device != 0) SDL_CloseAudioDevice(Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Add(Voice& voice) {
    const auto lock = Lock();
    Voices.push_back(&voice);
}

void Mixer::Remove(Voice& voice) {
    const auto lock = Lock();
    std::erase(Voices, &voice);
}

void Mixer::Fill(std::span<int16_t> output) {
    constexpr float kFullScale = 32768;
    const auto lock = Lock();
    Block.assign(output.size() / 2, {});
    for (Voice* voice : Voices) voice->MixInto(Block);
    for (size_t i = 0; i < Block.size(); ++i) {
        output[2 * i] = ToInt<int16_t>(Block[i].Left * kFullScale);
        output[2 * i + 1] = ToInt<int16_t>(Block[i].Right * kFullScale);
    }
}

} // namespace host
