/*
 * Paints the pictures of the effects from formulas, builds the small meshes that show them, and
 * puts both into the tree. AddEffects is the way in: it adds the textures, then the plain models,
 * then the gibs. Pictures and meshes are joined by the texture's name, so one changed in
 * AddPictures must also change in the mesh that asks for it. Falloff gives round spots, Billow
 * roughens them, and Glow or Stain turns the resulting strength into colour or cover.
 */
#include "sample_data/combat/combat.h"

#include "actors/effects/effect.h"
#include "sample_data/kit/shapes.h"

#include <algorithm>

namespace sample {
namespace {

constexpr Rgb kBlack{};
constexpr Rgb kBlood{130, 12, 12};

// 1 in the middle of the picture, falling to 0 at the circle that touches its edges.
float Falloff(float u, float v) { return std::max(1 - 2 * Sqrt(Square(u - 0.5f) + Square(v - 0.5f)), 0.0f); }

// The same with a ragged edge.
float Billow(float u, float v, int seed) {
    // Where the noise is 0.25 the factor is 4 * 0.25 = 1 and the plain falloff remains; more noise
    // swells the cloud, less eats into it. Falloff stays a factor, so the rim is still 0.
    return std::min(Falloff(u, v) * 4 * Square(CloudNoise(u, v, 4, seed) + 0.25f), 1.0f);
}

// Expects heat from 0 to 1, which Billow's cap ensures. The two halves meet in the orange at 0.5;
// 0.75 is halfway from there to pale yellow.
Rgb Glow(float heat) {
    return heat < 0.5f ? Mix(kBlack, {220, 80, 10}, heat * 2) : Mix({220, 80, 10}, {255, 240, 150}, heat * 2 - 1);
}

// Sixteen cells of a fireball that cools, and steam in the bottom right corner. All of it is drawn additively.
Picture SmokeSheet() {
    constexpr int kCellWidth = 64, kCellHeight = 48, kCells = 16;
    Picture sheet(256, 256);
    for (int cell = 0; cell < kCells; ++cell) {
        // The first eight cells stay at full heat, as cell 7 still gives 1.06 before the cap; then
        // it falls from 0.94 in cell 8 to 0.06 in cell 15.
        const float heat = std::min(2 * (1 - (cell + 0.5f) / kCells), 1.0f);
        const auto shade = [&](float u, float v) { return Glow(Billow(u, v, cell) * heat); };
        Paste(sheet, PaintPicture(kCellWidth, kCellHeight, shade), cell % 4 * kCellWidth, cell / 4 * kCellHeight);
    }
    const auto steam = [](float u, float v) { return Brighten({170, 170, 170}, Billow(u, v, kCells)); };
    // The cells fill the top 4 * 48 = 192 rows, so the steam, from row 211 down, overlaps none of
    // them.
    Paste(sheet, PaintPicture(60, 44, steam), 193, 211);
    return sheet;
}

template <typename Cover>
Picture Stain(int size, Rgb colour, Cover cover) {
    return PaintPicture(size, size, [&](float u, float v) { return Pixel{colour, ToInt<uint8_t>(255 * cover(u, v))}; });
}

void AddPictures(Tree& tree) {
    tree.AddTexture("smoke.tga", SmokeSheet());
    tree.AddTexture("bsmoke.tga", Stain(64, {34, 32, 30}, [](float u, float v) { return 0.7f * Billow(u, v, 3); }));
    tree.AddTexture("flash.tga",
                    PaintPicture(64, 64, [](float u, float v) { return Brighten(kWhite, Square(Falloff(u, v))); }));
    tree.AddTexture("muzzle.tga", PaintPicture(32, 32, [](float u, float v) { return Glow(Billow(u, v, 7)); }));
    // With v fixed at the middle, brightness changes across the width alone, so the ribbon's
    // segments join without a seam.
    tree.AddTexture("vapour.tga",
                    PaintPicture(16, 16, [](float u, float) { return Brighten(kWhite, Falloff(u, 0.5f)); }));
    tree.AddTexture("blood.tga", Stain(64, kBlood, [](float u, float v) { return 2 * Billow(u, v, 11) - 0.6f; }));
    tree.AddTexture("pool.tga",
                    PaintPicture(64, 64, [](float u, float v) { return Billow(u, v, 12) > 0.4f ? kBlood : kBlack; }));
    tree.AddTexture("ammoshad.tga", Stain(16, {8, 8, 8}, [](float u, float v) { return 0.8f * Falloff(u, v); }));
    // Two ovals centred at (0.24, 0.25) and (0.76, 0.75), one step ahead of the other. They do not
    // overlap, so the cover never passes 0.5.
    tree.AddTexture("prints.tga", Stain(32, {40, 32, 24}, [](float u, float v) {
                        return 0.5f * (Falloff(u * 2.5f - 0.1f, v * 2) + Falloff(u * 2.5f - 1.4f, v * 2 - 1));
                    }));
}

Mesh Sprite(const char* texture, FaceFlags flags) { return SquareFace(1, Textured(texture, 0, flags)); }

Mesh Decal(const char* texture, float halfSize, FaceFlags flags = kPlainFaces) {
    return Turned(SquareFace(halfSize, Textured(texture, 0, flags)), kAxisX, -kPi / 2);
}

// Two crossed blades that reach forward from the muzzle, and a disc for those who look down the barrel.
Mesh MuzzleFlame(float width, float length) {
    const Mesh disc = Scaled(Sprite("muzzle.tga", kGlowingFaces), width);
    // The turn comes first, so that the scaling along z stretches the blade. For a width of 4 and
    // a length of 16, its half length grows from 4 to 8, and the move by 8 makes it run from 0 to
    // 16.
    const Mesh blade = Moved(Scaled(Turned(disc, kAxisY, kPi / 2), {1, 1, length / width / 2}), {0, 0, length / 2});
    return blade + Turned(blade, kAxisZ, kPi / 2) + Moved(disc, {0, 0, length / 4});
}

Mesh Ribbon() {
    constexpr int kSegments = 9;
    Mesh ribbon;
    for (int pair = 0; pair <= kSegments; ++pair) {
        const int left = ribbon.AddVertex({-1, 0, static_cast<float>(pair)});
        const int right = ribbon.AddVertex({1, 0, static_cast<float>(pair)});
        if (pair == 0) continue;
        // Vertices alternate left and right, so two back is the same side of the previous pair.
        // The first pair has none before it and adds no face.
        ribbon.AddFace({left - 2, right - 2, right, left}, Textured("vapour.tga", 0, kGlowingFaces),
                       {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    }
    return ribbon;
}

Mesh Shard(float size, Rgb colour) { return Faceted(Rod({0, 0, -size}, {0, 0, size}, size * 0.6f, 0, 3, {colour})); }

void AddGibs(Tree& tree) {
    const Paint flesh{{140, 36, 32}};
    const std::pair<const char*, Mesh> gibs[] = {
        {"gibleg1", Rod({0, 0, -4}, {0, 0, 4}, 1.4f, 0.9f, 5, flesh)},
        {"giblrg1", Ball({}, {2.6f, 1.8f, 3}, 5, flesh)},
        {"gibskul1", Ball({}, {1.6f, 1.8f, 1.8f}, 6, {{200, 170, 150}})},
        {"gibsml1", Ball({}, {1.2f, 1, 1.5f}, 4, flesh)},
    };
    for (const auto& [name, shape] : gibs) tree.AddModel(name, {shape, BoundsOf(shape)});
}

} // namespace

void AddEffects(Tree& tree) {
    AddPictures(tree);
    const std::pair<const char*, Mesh> templates[] = {
        {"smoke", Sprite("smoke.tga", kGlowingFaces)},
        {"bsmoke", Sprite("bsmoke.tga", kPlainFaces)},
        {"stflar1", Sprite("flash.tga", kGlowingFaces)},
        {"sparks", Sprite("flash.tga", kGlowingFaces)},
        {"Flame2", MuzzleFlame(1.2f, 4)},
        {"flm_mgun", MuzzleFlame(1, 5)},
        {"flm_airg", MuzzleFlame(4, 16)},
        {"AirTrac", Ribbon()},
        {"debris1", Shard(1.6f, {50, 46, 42})},
        {"Ricochet", Shard(0.5f, {150, 140, 120})},
        {"ManTrack", Decal("prints.tga", 4)},
        {"AmmoSh", Decal("ammoshad.tga", 2.5f, kPlainFaces | FaceFlag::ColourKeyed)}, // as a person's shadow
        {"blood", Sprite("blood.tga", kPlainFaces)},
        {"stblood", Sprite("blood.tga", kPlainFaces)},
        {"liblood", Decal("pool.tga", 1)},
    };
    for (const auto& [name, shape] : templates) tree.AddModel(name, {shape});
    AddGibs(tree);
}

} // namespace sample
