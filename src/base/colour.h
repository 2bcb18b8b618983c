// A colour of three bytes.
#pragma once

#include <cstdint>

struct Rgb {
    uint8_t Red = 0, Green = 0, Blue = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kWhite{255, 255, 255};
