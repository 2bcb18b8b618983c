// The armoured car, the truck and the limousine.
#include "sample_data/vehicles/workshop.h"

namespace sample {
namespace {

// `right` is the lamp on the right side; its mirror image gives the left. The balls are flattened
// to 0.7 of their radius along z.
Mesh Headlights(Vec3 right, float radius) {
    return BothSides(Ball(right, {radius, radius, radius * 0.7f}, 6, kLampGlass));
}

// Over the right wheel whose hub is at `hub`.
Mesh Mudguard(Vec3 hub, float radius, float halfWidth, const Paint& paint) {
    // The extra 0.6 keeps the arch clear of the tyre. A wheel of radius 5 gives r = 5.6: the top
    // is 6.72 above the hub, and the ends are 7 ahead and behind at a height of 3.36.
    const float r = radius + 0.6f;
    const std::vector<SidePoint> arch{
        {-1.25f * r, -0.6f * r}, {-0.6f * r, -1.2f * r}, {0.6f * r, -1.2f * r}, {1.25f * r, -0.6f * r}};
    return Moved(SideView(halfWidth, arch, paint), hub);
}

void AddArmouredCar(Tree& tree) {
    const Mesh hull =
        SideView(8, {{-24, 1}, {-24, -6}, {-18, -10}, {9, -10}, {22, -7}, {24, -2}, {22, 2}, {-22, 2}}, kCamouflage);
    const Mesh body =
        hull + Headlights({6.5f, -8, 21}, 1.4f) + Box({-9, -1, 23}, {9, 1, 25}, kGunMetal) +
        Box({-5, -10.6f, 6}, {5, -9.4f, 10.5f}, kSoot) + Moved(Tube(-26, -20, 0.8f, kSoot), {7, 0, 0}) +
        BothSides(Mudguard({10.4f, 2, 15.5f}, 5, 2.4f, kDrab) + Mudguard({10.4f, 2, -15.5f}, 5, 2.4f, kDrab));
    // The collision shape ends at y 1, while the hubs are at 2 and the wheels have a radius of 5,
    // so the wheels reach well below it. Its top at -16 is higher than the hull and leaves room
    // for the turret, which is a model of its own.
    AddBody(tree, "rcbody", {body, Fender({-12, -16, -24}, {12, 1, 25})}, {.Bullets = 150});
    AddShadow(tree, "RCBodSH", body);
    AddWheel(tree, "Car2Whe", 5, Wheel(5, 3.6f));

    // The turret starts 0.6 below its own origin, so that it sinks into the roof it stands on.
    tree.AddModel("Car2Tur", {Faceted(Rod({0, 0.6f, 0}, {0, -5, 0}, 7, 5.5f, 8, kCamouflage)) +
                              Drum({0, -5, -1.5f}, 2.6f, 0.7f, kDrab)});
    tree.AddModel("Car2Hol", {Box({-2.6f, -1.2f, -1.5f}, {2.6f, 1.6f, 3.5f}, kDrab)});
    tree.AddModel("Car2Can", {GunBarrel(3, 6, 0.4f)});
    tree.AddModel("VLight", {Ball({}, {1, 1, 1}, 4, kLampGlass)});
}

void AddTruck(Tree& tree) {
    // The glass is 0.1 wider than the cab and follows its sloping front 0.2 ahead: at y -19.5 the
    // cab is at z 36.5 and the glass at 36.7. Move one and the other has to follow.
    const Mesh cab = SideView(11, {{18, -1}, {18, -21}, {36, -21}, {39, -12}, {39, -1}}, kDrab) +
                     SideView(11.1f, {{26, -13}, {26, -19.5f}, {36.7f, -19.5f}, {38.9f, -13}}, kGlass);
    const Mesh bonnet = SideView(7, {{39, 0}, {39, -11}, {50, -10}, {50, 0}}, kDrab) +
                        Box({-5.5f, -9, 50}, {5.5f, -1, 50.5f}, kSoot) + Headlights({8.5f, -9, 49}, 1.8f) +
                        Box({-14, 0, 50}, {14, 2, 52}, kGunMetal);
    // Six points from the left side over the top to the right. The ends at y -13 are inside the
    // side boards, which start at -14 and are 0.5 wider, so the canvas shows no lower edge.
    const auto hoop = [](float z) {
        return Ring{{-14, -13, z}, {-14, -24, z}, {-9, -29, z}, {9, -29, z}, {14, -24, z}, {14, -13, z}};
    };
    const Mesh load = Box({-14.5f, -14, -38}, {14.5f, -8, 17}, kBoards) + Faceted(Loft({hoop(-37), hoop(16)}, kCanvas));
    const Mesh body =
        cab + bonnet + load + Box({-8, -8, -36}, {8, 2, 48}, kSoot) + BothSides(Mudguard({13, 1.8f, 36}, 9, 4, kDrab));
    AddBody(tree, "BdyTruck", {body, Fender({-15, -28, -38}, {15, 1, 52})});
    AddShadow(tree, "TruckSH", body);
    AddWheel(tree, "TWFront", 9, Wheel(9, 4.5f));
    // Same radius as in front but wider, so it needs a model of its own.
    AddWheel(tree, "TWBack", 9, Wheel(9, 7));
}

// The game hangs its wheels above its origin, which is all but on the ground.
void AddLimousine(Tree& tree) {
    constexpr Paint kLacquer{{42, 50, 84}};
    // The glass is narrower than both coach and roof, so the windows are set back. The last box is
    // 0.2 wider than the glass and shows through it as the pillar between the doors.
    const Mesh coach = SideView(7.5f, {{-23, -2.5f}, {-21, -10}, {14, -11}, {14, -2.5f}}, kLacquer) +
                       SideView(6.8f, {{-16, -10}, {-13, -16}, {9, -16}, {12, -10}}, kGlass) +
                       SideView(7.1f, {{-14, -16}, {-11, -17.4f}, {7, -17.4f}, {10, -16}}, kLacquer) +
                       Box({-7, -16, -2.5f}, {7, -10, -1}, kLacquer);
    const Mesh bonnet = SideView(5, {{14, -2.5f}, {14, -11}, {34, -10.5f}, {34, -2.5f}}, kLacquer) +
                        Box({-4, -11, 34}, {4, -3, 35}, kBrightMetal) + Headlights({6.5f, -10, 33}, 1.6f) +
                        Box({-10, -3.5f, 36}, {10, -2.3f, 37}, kBrightMetal);
    // The running board overlaps both mudguards. Their arches end at z 28 - 7.6 = 20.4 and -12 +
    // 7.6 = -4.4, and the board runs from -6 to 22.
    const Mesh sides = Mudguard({8.5f, -3, 28}, 5.5f, 2.6f, kSoot) + Mudguard({9, -3, -12}, 5.5f, 2, kSoot) +
                       Box({7, -3.2f, -6}, {11, -2.5f, 22}, kSoot);
    // The bonnet's back lies against the coach at z 14, so it is opened there before the two are
    // joined. The joined body is then opened toward +y, its underside. The mudguards and the board
    // come after that and stay whole.
    const Mesh body = OpenToward(coach + OpenToward(bonnet, -kAxisZ), kAxisY) + BothSides(sides);
    AddBody(tree, "Merc", {body, Fender({-10, -17, -23}, {10, -4, 37})});
    AddShadow(tree, "MercSH", body);
    AddWheel(tree, "Mwheel", 5.5f, Wheel(5.5f, 2.4f, kBrightMetal));
}

} // namespace

void AddCars(Tree& tree) {
    AddArmouredCar(tree);
    AddTruck(tree);
    AddLimousine(tree);
}

} // namespace sample
