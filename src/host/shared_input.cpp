/*
 * Carries input from one process to another through a block of atomics in an anonymous memory
 * file. The Publish functions write to the block, ShareInputWithChildren lets child processes
 * inherit its descriptor and names the number in an environment variable, and TakeInputSample maps
 * that descriptor in the child and empties the block. Sharing therefore has to be switched on
 * before the child starts.
 */
#include "host/shared_input.h"

#include "base/text.h"
#include "host/keys.h"

#include <array>
#include <atomic>
#include <cstdlib>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

// Tells a child which of its descriptors is the block.
constexpr const char* kBlockVariable = "VARNOK_INPUT_BLOCK";

struct Switch {
    std::atomic<bool> Held;
    std::atomic<bool> Tapped; // went down since the last sample

    void Set(bool down) {
        Held = down;
        if (down) Tapped = true;
    }
    // The exchange comes first so that it also runs while the key is held; otherwise the old tap
    // would show up as one more press after the release. A key that goes down and up between two
    // samples gives true once, then false.
    bool Take() { return Tapped.exchange(false) || Held; }
};

struct Block {
    std::array<Switch, kKeyCodes> Keys;
    std::array<Switch, 2> Buttons;
    std::atomic<int> MouseX, MouseY;
    std::atomic<int> Pauses; // a bit for each InputPause
};
// An atomic that needs a lock would use one private to each process, which protects nothing across
// the shared mapping.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

Block* MapBlock(int file) {
    struct stat status {};
    // The number comes from the environment, so a descriptor of any other size is refused.
    if (fstat(file, &status) != 0 || status.st_size != sizeof(Block)) return nullptr;
    void* memory = mmap(nullptr, sizeof(Block), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    return memory == MAP_FAILED ? nullptr : static_cast<Block*>(memory);
}

struct OwnBlock {
    int File = memfd_create("varnok-input", MFD_CLOEXEC);
    // Uses File, so it must be declared after it. The file grows with zeros, which mean nothing
    // pressed, no motion and no pause.
    Block* Shared = ftruncate(File, sizeof(Block)) == 0 ? MapBlock(File) : nullptr;
};

OwnBlock& Own() {
    static OwnBlock own;
    return own;
}

// Where no memory could be shared, the events go nowhere.
Block& Published() {
    static Block nowhere;
    return Own().Shared ? *Own().Shared : nowhere;
}

InputSample Take(Block& block) {
    InputSample sample;
    for (int code = 0; code < kKeyCodes; ++code) sample.Keys[code] = block.Keys[code].Take();
    sample.LeftButton = block.Buttons[static_cast<int>(MouseButton::Left)].Take();
    sample.RightButton = block.Buttons[static_cast<int>(MouseButton::Right)].Take();
    sample.MouseX = block.MouseX.exchange(0);
    sample.MouseY = block.MouseY.exchange(0);
    return sample;
}

} // namespace

void PublishKey(uint8_t scanCode, bool down) { Published().Keys[scanCode].Set(down); }

void PublishMouseButton(MouseButton button, bool down) { Published().Buttons[static_cast<int>(button)].Set(down); }

void PublishMouseMotion(int dx, int dy) {
    Published().MouseX += dx;
    Published().MouseY += dy;
}

void PauseSharedInput(InputPause reason, bool paused) {
    Block& block = Published();
    // NoFocus is 1 and InMenu is 2: with both set the value is 3, and ending one still leaves
    // input paused.
    const int bit = 1 << static_cast<int>(reason);
    if (paused) {
        block.Pauses |= bit;
    } else if (block.Pauses & bit) {
        // Done before the bit is cleared, so that no old tap or motion gets through. A key still
        // held stays held.
        Take(block); // what happened meanwhile was not meant for the game
        block.Pauses &= ~bit;
    }
}

bool ShareInputWithChildren(bool share) {
    if (!Own().Shared || fcntl(Own().File, F_SETFD, share ? 0 : FD_CLOEXEC) != 0) return false;
    return (share ? setenv(kBlockVariable, std::to_string(Own().File).c_str(), 1) : unsetenv(kBlockVariable)) == 0;
}

InputSample TakeInputSample() {
    static Block* const inherited = [] {
        const char* file = std::getenv(kBlockVariable);
        return file ? MapBlock(ParseInt(file)) : nullptr;
    }();
    if (!inherited) return {};
    // Read before the block is emptied: were it read afterwards, a pause ending in between would
    // let its events through. The sample is taken even when paused, so that motion does not pile
    // up.
    const bool paused = inherited->Pauses != 0;
    const InputSample sample = Take(*inherited);
    return paused ? InputSample{} : sample;
}

} // namespace host
