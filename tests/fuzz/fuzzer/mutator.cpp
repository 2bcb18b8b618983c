// An input costs too much to wait for chance to hit on the numbers that break things, so most mutations put some in.
#include "base/bytes.h"

#include <array>
#include <cmath>
#include <cstring>
#include <random>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t most);

namespace {

constexpr uint32_t kWords[] = {0,       0xff,       0xffff,     0x4000,     0x7fffffff, 0x80000000,
                               0x10000, 0xffffffff, 0xfffffffe, 0x7f800000, 0x7fc00000};
constexpr float kFloats[] = {0, -1, 3e38f, -3e38f, 1e19f, -1e19f, 1e10f, -1e10f, 1e7f, 1e5f, 1e-20f, 1e-38f};
constexpr std::string_view kNumbers[] = {"0", "-1", "3e38", "1e19", "1e10", "1e-38", "9999999", "2147483647"};

std::minstd_rand Random;

auto AnyOf(const auto& list) { return list[Random() % std::size(list)]; }

// After the byte that chooses the format, with room for a word.
size_t AnyPlace(const std::string& input) { return 1 + Random() % (input.size() - sizeof(uint32_t)); }

void ReplaceNumberOfText(std::string& input) {
    const size_t start = input.find_first_of("0123456789", AnyPlace(input));
    if (start != input.npos)
        input.replace(start, input.find_first_not_of("0123456789.", start) - start, AnyOf(kNumbers));
}

void ReplaceInteger(std::string& input) {
    const uint32_t word = Random() % 2 ? AnyOf(kWords) : Random() % 64;
    std::memcpy(&input[AnyPlace(input)], &word, 1 << Random() % 3);
}

void FlipBit(std::string& input) { input[AnyPlace(input)] ^= static_cast<char>(1 << Random() % 8); }

// Goes for what looks like a float, so that the records around it stay whole.
void ReplaceFloat(std::string& input) {
    for (size_t at = AnyPlace(input); at + sizeof(float) <= input.size(); ++at) {
        float value;
        std::memcpy(&value, &input[at], sizeof value);
        if (!(std::fabs(value) > 0.01f && std::fabs(value) < 20000)) continue;
        value = AnyOf(kFloats);
        std::memcpy(&input[at], &value, sizeof value);
        return;
    }
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t most, unsigned seed) {
    constexpr size_t kLeastSize = 16, kBytesPerChange = 8192;
    constexpr unsigned kOtherFormatOneIn = 16;
    Random.seed(seed);
    // The first byte chooses the format: another may make more of the same file.
    if (size > 0 && Random() % kOtherFormatOneIn == 0) {
        data[0] = static_cast<uint8_t>(Random());
        return size;
    }
    if (size < kLeastSize || Random() % 3 == 0) return LLVMFuzzerMutate(data, size, most);

    std::string input(AsText({data, size}));
    const bool text = input.find('\0', 1) == input.npos;
    const auto change = text ? ReplaceNumberOfText : AnyOf(std::array{ReplaceInteger, FlipBit, ReplaceFloat});
    for (size_t count = 1 + Random() % (2 + size / kBytesPerChange); count > 0 && input.size() >= kLeastSize; --count) {
        change(input);
    }
    return input.copy(reinterpret_cast<char*>(data), most);
}
