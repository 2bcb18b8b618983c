// The game's own `rand`: the same sequence on every machine.
#pragma once

#include <cstdint>

constexpr int kRandMax = 32767;

struct RandomGenerator {
    uint32_t State = 1;

    // 0 to kRandMax.
    constexpr int Next() {
        State = State * 214013u + 2531011u;
        return static_cast<int>(State >> 16) & kRandMax;
    }
};

// Draws from the one generator of the process, which is never seeded.
int Rand();
