// Pictures in memory, and the noise and strokes that they are painted with.
#pragma once

#include "base/colour.h"
#include "base/math.h"

#include <vector>

namespace sample {

struct Pixel {
    Rgb Colour;
    uint8_t Alpha = 255;
};

// The top row comes first. As a texture its sides are powers of two up to 256, and black is its colour key.
struct Picture {
    Picture() = default;
    Picture(int width, int height, Pixel fill = {}) : Width(width), Height(height), Pixels(width * height, fill) {}

    Pixel& At(int x, int y) { return Pixels[y * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[y * Width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    bool HasAlpha() const;

    int Width = 0, Height = 0;
    std::vector<Pixel> Pixels;
};

// `shade` gives the Rgb or Pixel for the centre of each pixel, with u and v from 0 to 1.
template <typename Shade>
Picture PaintPicture(int width, int height, Shade shade) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.At(x, y) = Pixel{shade((x + 0.5f) / width, (y + 0.5f) / height)};
    }
    return picture;
}

// The share is limited to 0 to 1, and the channels to their range.
inline Rgb Mix(Rgb from, Rgb to, float share) {
    if (share <= 0) return from;
    if (share >= 1) return to;
    const int weight = ToInt(share * 256);
    const auto mix = [weight](int a, int b) { return static_cast<uint8_t>((a * 256 + (b - a) * weight + 128) / 256); };
    return {mix(from.Red, to.Red), mix(from.Green, to.Green), mix(from.Blue, to.Blue)};
}
Rgb Brighten(Rgb colour, float factor);
Rgb Tinted(Rgb colour, Rgb light);

// All from 0 to 1. The smooth kinds repeat after 1 in u and v, so that textures tile.
float WhiteNoise(int x, int y, int seed);
float SmoothNoise(float u, float v, int cells, int seed);
float CloudNoise(float u, float v, int cells, int seed);

// A tiling blotch of two colours: cloth, paint, stone or soil.
Picture Mottled(int size, Rgb dark, Rgb light, int cells, int seed);

// Whatever falls outside the picture is cut off.
void FillRect(Picture& picture, int left, int top, int width, int height, Pixel pixel);
void FillDisc(Picture& picture, float centreX, float centreY, float radius, Pixel pixel);
void DrawLine(Picture& picture, float fromX, float fromY, float toX, float toY, float width, Pixel pixel);
void Paste(Picture& picture, const Picture& patch, int left, int top);

} // namespace sample
