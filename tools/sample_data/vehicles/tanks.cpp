// The heavy tank with its short howitzer, the light one with its long gun, and the flame tank.
#include "sample_data/vehicles/workshop.h"

namespace sample {
namespace {

struct TrackSize {
    float HalfWidth, HalfHeight, HalfLength;
    float Drop = 0; // of its middle below its origin
};

// Clockwise from the top front, seen from the right.
std::vector<SidePoint> TrackOutline(TrackSize size) {
    // The pairs are Z and Y. For a half height of 7.5 and a half length of 36, the top runs
    // between z = 32.25 and -32.25, the ends reach 36 at y = -2.25, and the run along the ground
    // lies between -26.25 and 26.25.
    const float h = size.HalfHeight, l = size.HalfLength;
    return {{l - 0.5f * h, -h}, {-l + 0.5f * h, -h}, {-l, -0.3f * h},
            {-l + 1.3f * h, h}, {l - 1.3f * h, h},   {l, -0.3f * h}};
}

// `scroll` is the sign with which the game adds the speed to the texture's v.
Mesh Track(TrackSize size, float scroll) {
    constexpr float kRepeat = 14;
    const std::vector<SidePoint> outline = TrackOutline(size);
    const float w = size.HalfWidth;
    // Kept a little smaller than the belt in height and length, or its faces would coincide with
    // the belt's and flicker.
    Mesh track = Scaled(SideView(w * 0.8f, outline, kSoot), {1, 0.97f, 0.99f});
    // This runs on from edge to edge, so the links keep their size round the corners. One repeat
    // covers 14 units: the heavy tank's top edge, 64.5 long, takes v from 0 to -4.6.
    float v = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const SidePoint a = outline[i], b = outline[(i + 1) % outline.size()];
        const float end = v + scroll * Sqrt(Square(b.Z - a.Z) + Square(b.Y - a.Y)) / kRepeat;
        track += Polygon({{w, a.Y, a.Z}, {-w, a.Y, a.Z}, {-w, b.Y, b.Z}, {w, b.Y, b.Z}},
                         Textured("larvband.tga", 0, FaceFlag::DoubleSided), {{0, v}, {1, v}, {1, end}, {0, end}});
        v = end;
    }
    constexpr int kRoadWheels = 4;
    const float radius = size.HalfHeight * 0.7f, reach = size.HalfLength - 1.6f * size.HalfHeight;
    for (int i = 0; i < kRoadWheels; ++i) {
        // Spreads the hubs evenly from -reach to reach. For the heavy tank reach is 36 - 12 = 24,
        // which gives z = -24, -8, 8 and 24. At 0.9 of the half width the wheels stand out of the
        // dark core but stay inside the belt.
        const Vec3 hub{w * 0.9f, size.HalfHeight * 0.2f, reach * (2.0f * i / (kRoadWheels - 1) - 1)};
        track += Faceted(Rod({-hub.X, hub.Y, hub.Z}, hub, radius, radius, 8, kDrab));
    }
    return track;
}

void AddTrack(Tree& tree, const char* name, TrackSize size, float nearScroll, float middleScroll) {
    const Vec3 middle{0, size.Drop, 0};
    Model model{Moved(Track(size, nearScroll), middle)};
    // A separate Middle mesh is needed just where the texture must scroll the other way there: the
    // light tank passes 1 and -1, the others equal signs.
    if (middleScroll != nearScroll) model.Middle = Moved(Track(size, middleScroll), middle);
    // Six bare points along the centre line, lowered by the same Drop as the mesh.
    for (const SidePoint point : TrackOutline(size)) model.Collision.AddVertex(middle + Vec3{0, point.Y, point.Z});
    tree.AddModel(name, model);
}

// With sloping armour at both ends.
Mesh Hull(float halfWidth, float top, float bottom, float halfLength) {
    // The foremost and rearmost edges lie two thirds of the way down: a top of -16 and a bottom of
    // 7 give (-16 + 14) / 3 = -0.67.
    const float l = halfLength, waist = (top + 2 * bottom) / 3;
    return SideView(
               halfWidth,
               {{-l, waist}, {-0.8f * l, top}, {0.6f * l, top}, {l, waist}, {0.8f * l, bottom}, {-0.9f * l, bottom}},
               kCamouflage) +
           Box({-halfWidth * 0.6f, top - 0.5f, -0.75f * l}, {halfWidth * 0.6f, top, -0.55f * l}, kSoot);
}

Mesh Turret(float radius, float height) {
    // The foot reaches 0.5 below the origin, which hides a gap where the turret meets the hull.
    return Faceted(Rod({0, 0.5f, 0}, {0, -height, 0}, radius, radius * 0.78f, 8, kCamouflage)) +
           Drum({radius * 0.25f, -height, -radius * 0.25f}, radius * 0.3f, 1.2f, kDrab);
}

Mesh Mantlet(float size) { return Box({-size, -size * 0.7f, -size}, {size, size * 0.7f, size}, kDrab); }

void AddHeavyTank(Tree& tree) {
    const Mesh hull = Hull(15, -16, 7, 35) + BothSides(Box({15, -4, -36}, {25.5f, -2.5f, 34}, kDrab));
    AddBody(tree, "STBody", {hull, Fender({-24, -24, -35}, {24, 3, 35})}, {.HeavyAmmo = 15});
    AddShadow(tree, "STShadow", Scaled(hull, 0.85f)); // the light tank has the same
    for (const char* name : {"STBandL", "STBandR"}) AddTrack(tree, name, {5, 7.5f, 36, -1}, -1, -1);
    tree.AddModel("STTower", {Turret(13, 9)});
    AddWeapon(tree, "STPipe", Mantlet(4.2f) + GunBarrel(0, 20, 1.9f), WeaponType::HeavyTankGun);
}

void AddLightTank(Tree& tree) {
    const Mesh hull = Hull(10, -11, 10, 29) + BothSides(Box({8, -1, -30}, {15.5f, 0, 29}, kDrab));
    AddBody(tree, "tBody", {hull, Fender({-15, -19, -29}, {15, 6, 29})}, {.HeavyAmmo = 20});
    for (const char* name : {"tLeft", "tRight"}) AddTrack(tree, name, {4, 7.5f, 31, 6.5f}, 1, -1);
    tree.AddModel("tTurret", {Turret(9, 8) + Box({-3.5f, -7.5f, 4}, {3.5f, -2, 12}, kCamouflage)});
    AddWeapon(tree, "tCan", GunBarrel(2, 45, 0.9f), WeaponType::TankGun);
}

void AddFlameTank(Tree& tree) {
    const Mesh hull = Hull(11, -12, 1, 24) + BothSides(Moved(Tube(-27, -14, 3.2f, kRedLead), {6, -13.5f, 0}));
    AddBody(tree, "Tankjb", {hull, Fender({-19, -18, -25}, {19, -2, 25})}, {.FuelAmmo = 300});
    AddShadow(tree, "Tank3sh", Box({-19, 0, -26}, {19, 1, 26}, {}));
    AddTrack(tree, "TankLjb", {4, 8, 26}, 1, 1);
    tree.AddModel("TankHjb", {Moved(Turret(7.5f, 4), {0, 1, 0})});
    // The nozzle starts at z = 9, one unit inside the tube's end, so that the two overlap.
    tree.AddModel("TankPjb", {Tube(0, 10, 1.1f, kGunMetal) + Lathe({{9, 1.1f}, {13, 1.9f}}, 8, kSoot)});
}

} // namespace

void AddTanks(Tree& tree) {
    AddHeavyTank(tree);
    AddLightTank(tree);
    AddFlameTank(tree);
}

} // namespace sample
