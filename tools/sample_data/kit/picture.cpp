/*
 * Makes pictures from noise and simple shapes. CloudNoise sums layers of SmoothNoise, which blends
 * between grid points whose values come from WhiteNoise, and Mottled turns the result into
 * colours. All randomness stems from coordinates and a seed, so equal arguments give equal
 * pictures. The drawing functions replace pixels, alpha included, instead of blending them.
 */
#include "sample_data/kit/picture.h"

#include "base/math.h"

#include <algorithm>

namespace sample {

bool Picture::HasAlpha() const {
    return std::ranges::any_of(Pixels, [](const Pixel& pixel) { return pixel.Alpha != 255; });
}

Rgb Brighten(Rgb colour, float factor) {
    const auto scale = [&](int channel) { return ToInt<uint8_t>(channel * factor + 0.5f); };
    return {scale(colour.Red), scale(colour.Green), scale(colour.Blue)};
}

// Multiplies as a filter would: 255 leaves a channel alone, while 128 takes 200 to 100.
Rgb Tinted(Rgb colour, Rgb light) {
    const auto channel = [](int value, int factor) { return static_cast<uint8_t>(value * factor / 255); };
    return {channel(colour.Red, light.Red), channel(colour.Green, light.Green), channel(colour.Blue, light.Blue)};
}

float WhiteNoise(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow, which the hash relies on; negative coordinates work
    // as well.
    uint32_t bits = x * 374761393u + y * 668265263u + seed * 2246822519u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    // Sixteen bits over their maximum, so both 0 and 1 can occur.
    return static_cast<float>((bits ^ bits >> 16) & UINT16_MAX) / UINT16_MAX;
}

float SmoothNoise(float u, float v, int cells, int seed) {
    // Dropping the whole part makes the pattern repeat after 1, below zero too.
    const float x = (u - std::floor(u)) * cells, y = (v - std::floor(v)) * cells;
    const int column = ToInt(x), row = ToInt(y);
    // The modulo joins the last cell to the first: with 4 cells, the corner right of column 3 is
    // column 0.
    const auto corner = [&](int dx, int dy) { return WhiteNoise((column + dx) % cells, (row + dy) % cells, seed); };
    // The eased weight is flat at both ends, so cells meet without a visible crease.
    const auto blend = [](float a, float b, float t) { return a + (b - a) * t * t * (3 - 2 * t); };
    return blend(blend(corner(0, 0), corner(1, 0), x - column), blend(corner(0, 1), corner(1, 1), x - column), y - row);
}

float CloudNoise(float u, float v, int cells, int seed) {
    constexpr int kOctaves = 4;
    float sum = 0, total = 0;
    for (int octave = 0; octave < kOctaves; ++octave) {
        // The weights 1, 1/2, 1/4 and 1/8 go with ever finer grids; dividing by their sum, 1.875,
        // keeps the result from 0 to 1.
        const float weight = 1.0f / (1 << octave);
        sum += weight * SmoothNoise(u, v, cells << octave, seed + octave);
        total += weight;
    }
    return sum / total;
}

Picture Mottled(int size, Rgb dark, Rgb light, int cells, int seed) {
    // Summed noise gathers around the middle, so 0.25 to 0.75 is stretched over the whole range,
    // and Mix cuts off what lies beyond.
    return PaintPicture(size, size,
                        [&](float u, float v) { return Mix(dark, light, CloudNoise(u, v, cells, seed) * 2 - 0.5f); });
}

void FillRect(Picture& picture, int left, int top, int width, int height, Pixel pixel) {
    for (int y = std::max(top, 0); y < std::min(top + height, picture.Height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, picture.Width); ++x) picture.At(x, y) = pixel;
    }
}

void FillDisc(Picture& picture, float centreX, float centreY, float radius, Pixel pixel) {
    for (int y = ToInt(centreY - radius); y <= centreY + radius; ++y) {
        for (int x = ToInt(centreX - radius); x <= centreX + radius; ++x) {
            // A pixel belongs to the disc when its centre does, hence the halves.
            const bool inside = Square(x + 0.5f - centreX) + Square(y + 0.5f - centreY) <= Square(radius);
            if (inside && picture.Contains(x, y)) picture.At(x, y) = pixel;
        }
    }
}

void DrawLine(Picture& picture, float fromX, float fromY, float toX, float toY, float width, Pixel pixel) {
    const int steps = 1 + ToInt(2 * std::max(std::fabs(toX - fromX), std::fabs(toY - fromY)));
    const float radius = std::max(width / 2, 0.71f); // enough to reach a pixel's centre from anywhere
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        FillDisc(picture, fromX + (toX - fromX) * share, fromY + (toY - fromY) * share, radius, pixel);
    }
}

void Paste(Picture& picture, const Picture& patch, int left, int top) {
    for (int y = 0; y < patch.Height; ++y) {
        for (int x = 0; x < patch.Width; ++x) {
            if (picture.Contains(left + x, top + y)) picture.At(left + x, top + y) = patch.At(x, y);
        }
    }
}

} // namespace sample
