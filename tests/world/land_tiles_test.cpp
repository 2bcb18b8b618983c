// The sample's landscape is painted in tiles, which must meet without a seam however far away they are seen.
#include "sample_data/kit/tree.h"
#include "sample_data/levels/landscape.h"
#include "sample_data/levels/levels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using sample::Picture;
using sample::Pixel;

// As the game fills the smaller mip levels.
Picture Halved(const Picture& picture) {
    Picture half(picture.Width / 2, picture.Height / 2);
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            const auto channel = [&](uint8_t Rgb::*part) {
                return static_cast<uint8_t>(
                    (picture.At(2 * x, 2 * y).Colour.*part + picture.At(2 * x + 1, 2 * y).Colour.*part +
                     picture.At(2 * x, 2 * y + 1).Colour.*part + picture.At(2 * x + 1, 2 * y + 1).Colour.*part) /
                    4);
            };
            half.At(x, y) = Pixel{{channel(&Rgb::Red), channel(&Rgb::Green), channel(&Rgb::Blue)}};
        }
    }
    return half;
}

// Filtered between the four nearest texels, repeating past the edges as the game's textures do.
float Sampled(const Picture& picture, float u, float v, uint8_t Rgb::*part) {
    const float s = u * picture.Width - 0.5f, t = v * picture.Height - 0.5f;
    const int x = static_cast<int>(std::floor(s)), y = static_cast<int>(std::floor(t));
    const auto at = [&](int column, int row) {
        return static_cast<float>(
            picture.At((column + picture.Width) % picture.Width, (row + picture.Height) % picture.Height).Colour.*part);
    };
    const float fs = s - x, ft = t - y;
    return std::lerp(std::lerp(at(x, y), at(x + 1, y), fs), std::lerp(at(x, y + 1), at(x + 1, y + 1), fs), ft);
}

TEST(LandTiles, NeighboursMeetWithoutASeamInTheGrainAndAtEveryMipLevel) {
    constexpr float kGrainRepeats = 64;
    constexpr int kMipLevels = 5;
    const sample::LevelPlan& plan = sample::LevelPlans().at(3); // a land without sea, seen up the seam from its start
    sample::Tree tree;
    sample::AddLandscape(tree, "land", sample::Terrain(plan.Land), plan.Sky);

    // Where the first two tiles meet, at x = 0, each face gives that edge its own texture coordinate.
    float westEdge = -1, eastEdge = -1;
    for (const sample::MeshFace& face : tree.FindModel("land")->Shape.Faces) {
        for (size_t i = 0; i < face.Corners.size(); ++i) {
            const Vec3 corner = tree.FindModel("land")->Shape.Vertices[face.Corners[i]];
            if (corner.X != 0 || corner.Z >= 0) continue;
            (face.Texture == "landa.tga" ? westEdge : eastEdge) = face.TexCoords[i].U;
        }
    }
    ASSERT_GT(westEdge, 0.5f);
    ASSERT_LT(eastEdge, 0.5f);
    EXPECT_NEAR(std::remainder(westEdge * kGrainRepeats - eastEdge * kGrainRepeats, 1.0f), 0, 1e-3);

    Picture west = *tree.FindTexture("landa.tga"), east = *tree.FindTexture("landb.tga");
    for (int level = 0; level < kMipLevels; ++level) {
        for (const float v : {0.2f, 0.5f, 0.8f}) {
            for (const auto part : {&Rgb::Red, &Rgb::Green, &Rgb::Blue}) {
                EXPECT_NEAR(Sampled(west, westEdge, v, part), Sampled(east, eastEdge, v, part), 3)
                    << "mip level " << level << " at " << v;
            }
        }
        west = Halved(west);
        east = Halved(east);
    }
}

} // namespace
