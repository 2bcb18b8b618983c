// The font of the subtitles: a picture of 16 x 16 square cells, one for each character code.
#pragma once

#include "host/graphics/direct_draw.h"

#include <string_view>

constexpr int kCutFontCell = 10; // pixels

constexpr host::Rect CutFontCellOf(char character) {
    constexpr int kCellsInRow = 16;
    const auto code = static_cast<uint8_t>(character);
    const int left = code % kCellsInRow * kCutFontCell, top = code / kCellsInRow * kCutFontCell;
    return {left, top, left + kCutFontCell, top + kCutFontCell};
}

// A surface keyed on black, from the true-colour texture folder. None, with the reason printed, when it fails.
host::Surface* LoadCutSceneFont(std::string_view name, host::DirectDraw& directDraw, const host::PixelFormat& format);
