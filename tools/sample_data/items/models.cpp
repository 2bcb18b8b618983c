// An item's origin floats a little above the ground.
#include "sample_data/items/items.h"
#include "sample_data/kit/shapes.h"

namespace sample {
namespace {

// Builds the models of the items from boxes and rods. Each shape function returns a mesh around
// the item's origin, with y growing downward, so that tops have the smaller y; AddItem then pairs
// the mesh with a larger block that serves for touching. AddItemModels gives each its name, which
// has to match the name of the item's script.
constexpr Paint kLinen{{235, 232, 220}}, kGreen{{50, 170, 90}}, kOlive{{98, 112, 66}}, kWood{{150, 108, 62}};
constexpr Paint kBrass{{226, 180, 70}}, kSteel{{160, 168, 178}}, kDark{{50, 54, 58}};
constexpr Paint kRed{{200, 52, 44}}, kBlue{{60, 100, 214}};

Mesh CentredBox(Vec3 half, const Paint& paint) { return Box(-half, half, paint); }

Mesh Upright(float x, float radius, float top, float bottom, const Paint& paint) {
    return Rod({x, bottom, 0}, {x, top, 0}, radius, radius, 8, paint);
}

// The cross shows on both faces.
Mesh FirstAidKit(float size) {
    // The bars of the cross are 0.46 and 0.47 deep against the box's 0.4, so they stand out in
    // front and behind. The difference between the two keeps their faces from coinciding where
    // they cross.
    return Scaled(CentredBox({1, 0.75f, 0.4f}, kLinen) + CentredBox({0.5f, 0.16f, 0.46f}, kGreen) +
                      CentredBox({0.16f, 0.5f, 0.47f}, kGreen) +
                      Box({-0.4f, -0.95f, -0.1f}, {0.4f, -0.75f, 0.1f}, kDark),
                  size);
}

Mesh AmmunitionBox(const Paint& box, const Paint& tips, int rounds) {
    constexpr float kHalfWidth = 2.8f;
    // The rounds share a width of 5: five of them stand 1 apart with a radius of 0.4, two stand
    // 2.5 apart with a radius of 1. A fifth of the pitch stays free between neighbours.
    const float pitch = 2 * (kHalfWidth - 0.3f) / rounds, radius = pitch * 0.4f;
    Mesh mesh = Box({-kHalfWidth, -0.5f, -1.4f}, {kHalfWidth, 2.2f, 1.4f}, box);
    for (int round = 0; round < rounds; ++round) {
        const float x = (round - (rounds - 1) / 2.0f) * pitch;
        mesh += Upright(x, radius, -1.6f, -0.5f, kBrass) +
                Rod({x, -1.6f, 0}, {x, -1.6f - 2 * radius, 0}, radius, 0.1f, 8, tips);
    }
    return mesh;
}

Mesh Cylinder() {
    // The pale band is slightly wider than the body, 1.5 against 1.4, or it would be hidden
    // inside.
    return Upright(0, 1.4f, -2.2f, 2.6f, kRed) + Upright(0, 1.5f, -0.6f, 0.4f, kLinen) +
           Upright(0, 0.5f, -3.2f, -2.2f, kBrass);
}

Mesh Bottle() {
    return Upright(0, 1, -0.8f, 2.2f, kGreen) + Upright(0, 1.08f, 0.2f, 1.4f, kLinen) +
           Upright(0, 0.4f, -2.4f, -0.8f, kGreen);
}

Mesh Vest(const Paint& cloth) {
    return Box({-2.3f, -1.4f, -0.9f}, {2.3f, 2.4f, 0.9f}, cloth) +
           BothSides(Box({0.9f, -3, -0.9f}, {2, -1.4f, 0.9f}, cloth) +
                     Box({0.5f, 0.4f, -1.1f}, {1.8f, 1.7f, 1.1f}, kDark));
}

Mesh Key(const Paint& metal) {
    return Rod({0, -1.8f, -0.25f}, {0, -1.8f, 0.25f}, 1.2f, 1.2f, 8, metal) + Upright(0, 0.3f, -1, 2.4f, metal) +
           Box({0, 1.9f, -0.2f}, {1.2f, 2.4f, 0.2f}, metal) + Box({0, 0.9f, -0.2f}, {0.9f, 1.4f, 0.2f}, metal);
}

Mesh Flag(const Paint& cloth) {
    // The cloth starts at x 0.3, just inside the pole's radius of 0.35, so no gap shows.
    return Upright(0, 0.35f, -24, 3, kSteel) + Box({0.3f, -23.5f, -0.1f}, {11, -16.5f, 0.1f}, cloth);
}

// It is touched from a little way off, so that small things are not hard to pick up.
void AddItem(Tree& tree, const char* name, Mesh shape) {
    constexpr Vec3 kReach{8, 6, 8};
    // The block reaches only 6 up and down from the origin, so a flag is touched near its foot and
    // not at its cloth.
    tree.AddModel(name, {std::move(shape), Block(-kReach, kReach)});
}

} // namespace

void AddItemModels(Tree& tree) {
    AddItem(tree, "hpacksml", FirstAidKit(1.8f));
    AddItem(tree, "hpacklg", FirstAidKit(2.9f));
    AddItem(tree, "amopack", AmmunitionBox(kOlive, kWood, 5));
    AddItem(tree, "shells", AmmunitionBox(kWood, kRed, 2));
    AddItem(tree, "tube", Cylinder());
    AddItem(tree, "bottle", Bottle());
    AddItem(tree, "jacket1", Vest(kOlive));
    AddItem(tree, "jacket2", Vest(kSteel));
    AddItem(tree, "key", Key(kBrass));
    AddItem(tree, "key2", Key(kSteel));
    AddItem(tree, "flaga", Flag(kBlue));
    AddItem(tree, "flagb", Flag(kRed));
    // The base goes without AddItem and so has no block for touching.
    tree.AddModel("flagbase", {Rod({0, 4, 0}, {0, -1, 0}, 10, 7, 10, kSteel)});
}

} // namespace sample
