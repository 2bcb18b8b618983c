#include "script/machine/script_memory.h"

#include "base/fatal.h"

#include <vector>

namespace {

constexpr size_t kBlockSize = 32768;
// A larger request that does not fit gets a block of its own, so that the rest of the current one is not wasted.
constexpr size_t kSmallRequest = 2048;
constexpr size_t kAlignment = alignof(void*);

std::vector<std::unique_ptr<std::byte[]>> Blocks;
std::span<std::byte> Rest;

std::span<std::byte> NewBlock(size_t size) {
    return AllocateOrDie("AllocateScriptMem() out of mem", [size] {
        return std::span(Blocks.emplace_back(std::make_unique<std::byte[]>(size)).get(), size);
    });
}

} // namespace

void* AllocateScriptMem(size_t size) {
    if (size == 0) return nullptr;
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (size > Rest.size()) {
        if (size > kSmallRequest) return NewBlock(size).data();
        Rest = NewBlock(kBlockSize);
    }
    void* memory = Rest.data();
    Rest = Rest.subspan(size);
    return memory;
}

const char* NewScriptText(std::string_view text) {
    const std::span<char> copy = NewScriptArray<char>(text.size() + 1);
    text.copy(copy.data(), text.size());
    return copy.data();
}
