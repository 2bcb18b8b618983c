// The tests in this folder take seconds, and have long forms that are run by hand: see docs/robustness.md.
#pragma once

#include "base/text.h"

#include <cstdint>
#include <cstdlib>

inline bool IsLongForm() { return std::getenv("VARNOK_LONG") != nullptr; }

inline uint32_t ChosenSeed() {
    const char* seed = std::getenv("VARNOK_SEED");
    return seed ? static_cast<uint32_t>(ParseInt(seed)) : 1;
}
