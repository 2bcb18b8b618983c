#include "sample_data/textures/textures.h"

#include <algorithm>

namespace sample {
namespace {

float Saturate(float value) { return std::clamp(value, 0.0f, 1.0f); }

// `shade` gets the distance from the middle, which is 1 at the edges.
template <typename Shade>
Picture Round(int size, Shade shade) {
    return PaintPicture(size, size, [&](float u, float v) { return shade(2 * Length({u - 0.5f, v - 0.5f, 0})); });
}

// Flares are added to the picture, so black is clear.
Picture Glare() {
    return PaintPicture(64, 64, [](float u, float v) {
        const float x = 2 * u - 1, y = 2 * v - 1;
        const float falloff = Saturate(1 - Length({x, y, 0}));
        const float rays = Saturate(1 - 14 * std::min(std::fabs(x), std::fabs(y)));
        return Brighten(kWhite, 1.3f * Pow(falloff, 2.5f) + 0.5f * rays * falloff);
    });
}

Picture Halo(Rgb colour, float fill) {
    return Round(64, [&](float radius) {
        const float rim = Saturate(1 - std::fabs(radius - 0.8f) * 7);
        return Brighten(colour, std::max(rim, fill * Saturate((0.9f - radius) * 8)));
    });
}

void AddFlares(Tree& tree) {
    tree.AddTexture("flare0.tga", Glare());
    tree.AddTexture("flare1.tga", Halo({255, 230, 170}, 1));
    tree.AddTexture("flare2.tga", Halo({150, 255, 190}, 0.7f));
    tree.AddTexture("flare3.tga", Halo({255, 170, 120}, 0.5f));
    tree.AddTexture("flare4.tga", Halo({140, 170, 255}, 0.25f));
}

// Brightest along the half-way line of the noise, which winds like the crests of small waves.
Picture Ripples() {
    return PaintPicture(128, 128, [](float u, float v) {
        const float crest = Saturate(1 - 5 * std::fabs(CloudNoise(u, v, 6, 71) - 0.5f));
        return Brighten({44, 52, 56}, Square(crest));
    });
}

Pixel Veil(Rgb colour, float opacity) { return {colour, ToInt<uint8_t>(255 * Saturate(opacity))}; }

// Only vertices that a face uses are loaded, so the points come in faces; the game drops those. The points start
// anywhere within the weather's reach, which gives the cloud its radius.
Mesh ParticleCloud() {
    constexpr int kPoints = 512;
    constexpr float kReach = 400;
    Mesh cloud;
    for (int i = 0; i < kPoints; ++i) {
        const auto spread = [&](int axis) { return (2 * WhiteNoise(i, axis, 74) - 1) * kReach; };
        cloud.AddVertex({spread(0), spread(1), spread(2)});
    }
    for (int i = 0; i < kPoints; i += 4) cloud.AddFace({i, i + 1, i + 2, i + 3}, {.Flags = FaceFlag::Hidden});
    return cloud;
}

void AddWeather(Tree& tree) {
    tree.AddTexture(kSnowTexture, Round(16, [](float radius) { return Veil(kWhite, (1.1f - radius) * 2.5f); }));
    tree.AddTexture(kBubbleTexture, Round(16, [](float radius) {
                        return Veil({205, 230, 255}, radius < 1 ? 0.2f + 0.7f * Square(radius) : 0);
                    }));
    tree.AddTexture(kRainTexture, PaintPicture(16, 16, [](float u, float) {
                        return Veil({165, 175, 195}, 0.75f - 0.5f * u);
                    }));
    tree.AddModel("w512pts", {.Shape = ParticleCloud()});
}

} // namespace

void AddRendererContent(Tree& tree) {
    AddFlares(tree);
    tree.AddTexture("water.tga", Ripples());
    AddWeather(tree);
}

} // namespace sample
