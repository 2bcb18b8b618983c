// The gun emplacements and the bunkers. A gunner looks along his barrels from above, so nothing may stand there.
#include "sample_data/vehicles/workshop.h"

namespace sample {
namespace {

void AddFieldGuns(Tree& tree) {
    Mesh legs = Drum({}, 7, 6, kDrab);
    for (int leg = 0; leg < 4; ++leg) {
        legs += Turned(SideView(1.5f, {{4, 0}, {4, -4}, {22, -1.5f}, {22, 0}}, kDrab), kAxisY, (leg + 0.5f) * kPi / 2);
    }
    AddBody(tree, "AALegs", {legs, Block({-10, -28, -10}, {10, 0, 12})}, {.HeavyAmmo = 10});

    const Mesh cheek = Moved(SideView(0.8f, {{-5, 0}, {9, -17}, {15, -17}, {7, 0}}, kDrab), {5.5f, 0, 0});
    const Mesh shield =
        Prism({{4.5f, -3, 17}, {4.5f, -22, 15}, {13, -19, 12}, {13, -3, 14}}, {0, 0, 0.8f}, kCamouflage);
    tree.AddModel("AASheld", {Drum({}, 8, 1.5f, kGunMetal) + BothSides(cheek + shield) +
                              Box({-2.5f, -9, -11}, {2.5f, -7.5f, -6}, kSoot) +
                              Rod({0, 0, -4}, {0, -8, -8}, 0.6f, 0.6f, 4, kGunMetal)});
    tree.AddModel("AABox", {Box({-4.4f, -4.5f, -9}, {4.4f, 1.5f, 6}, kDrab)});
    AddWeapon(tree, "AACanon", GunBarrel(8, 45, 0.8f), WeaponType::AntiAircraftGun);
    AddWeapon(tree, "GGCanon", GunBarrel(12, 70, 1.9f), WeaponType::Artillery);
    // The ball turret that hangs under an airship.
    tree.AddModel("ZeppG", {Drum({0, -14, 0}, 9, 22, kGunMetal) + Ball({0, 0, 6}, {17, 18, 27}, 8, kPlating)});
}

// The gun swings round a pivot off the middle, at the end of a long arm, so the bunker is round about that pivot.
void AddBunker(Tree& tree, const char* name, const Mesh& extras) {
    constexpr Vec3 kGround{-4, 8, -5};
    const auto storey = [&](float from, float to, float fromRadius, float toRadius, const Paint& paint) {
        return Faceted(Rod(kGround - kAxisY * from, kGround - kAxisY * to, fromRadius, toRadius, 12, paint));
    };
    const Mesh shape = storey(-6, 14, 38, 33, kConcrete) + storey(14, 24, 28, 28, kSoot) +
                       storey(24, 30, 33, 26, kConcrete) + Box({-16, -20, -46}, {8, 14, -25}, kConcrete) +
                       Box({-9, -13, -46.3f}, {1, 8, -46}, kGunMetal);
    AddBody(tree, name, {shape + extras, Rod(kGround, kGround - kAxisY * 30, 33, 33, 8)});
}

} // namespace

void AddGuns(Tree& tree) {
    AddFieldGuns(tree);
    AddBunker(tree, "bunker1", {});
    AddBunker(tree, "bunkerd",
              Ball({-4, -22, -10}, {13, 8, 13}, 8, kPlating) +
                  Rod({10, -22, -20}, {10, -50, -20}, 0.4f, 0.2f, 4, kGunMetal));
}

} // namespace sample
