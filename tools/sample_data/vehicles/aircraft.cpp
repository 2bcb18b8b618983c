// The biplane, the bomber and the airships.
#include "sample_data/vehicles/workshop.h"

namespace sample {
namespace {

// A right wing, or half a tailplane, from the middle of its trailing edge.
Mesh Wing(Vec3 root, float span, float rootChord, float tipChord, float rise, const Paint& paint) {
    // Three points from the trailing edge forward, the middle one raised by 0.08 of the chord at
    // 0.7 of its length. A chord of 10 gives z 0, 7 and 10 with the middle at y -0.8, since y
    // grows downward.
    const auto section = [](Vec3 edge, float chord) {
        return Ring{edge, edge + Vec3{0, -chord * 0.08f, chord * 0.7f}, edge + Vec3{0, 0, chord}};
    };
    // The tip section is moved by -rise, which is upward. The biplane's upper wing starts at y
    // -10.5 and ends at -14.7.
    return Faceted(Loft({section(root, rootChord), section(root + Vec3{span, -rise, 0}, tipChord)}, paint));
}

// Hinged along x at its front edge.
Model Flap(float halfSpan, float chord, const Paint& paint) {
    // The outline is given as z and y. It lies wholly at z 0 or behind, so that turning the model
    // about its origin swings the thin rear edge.
    return {SideView(halfSpan, {{0, -0.4f}, {-chord, 0}, {0, 0.4f}}, paint)};
}

// A fin that stands ahead of the hinge at `foot`, and the rudder behind it.
Mesh Fin(Vec3 foot, float height, float chord, const Paint& paint) {
    return Moved(SideView(0.3f, {{0, 0}, {0, -height}, {chord * 0.3f, -height}, {chord, 0}}, paint), foot);
}
// `top` is negative, being above the hinge's origin. With -7.5, 2 and 5 the upper edge reaches
// back 3.5 at y -7.5, and the rear edge stands at 5 from y -3.75 down to 2.
Model Rudder(float top, float bottom, float chord) {
    return {
        SideView(0.3f, {{0, bottom}, {0, top}, {-chord * 0.7f, top}, {-chord, top / 2}, {-chord, bottom}}, kRedLead)};
}

Mesh Strut(Vec3 from, Vec3 to, float radius = 0.35f) { return Rod(from, to, radius, radius, 4, kGunMetal); }

// The fuselage tapers up to the tail, which is close to the ground, and the wing tips strike too.
Mesh AirframeCollision(Ring nose, Ring tail, Vec3 wingTip) {
    Mesh mesh = Loft({std::move(nose), std::move(tail)});
    // One slab for both sides, mirrored from the right tip, 2 thick and 12 deep. The biplane's
    // runs from x -31 to 31 and from y -13 to -11.
    return mesh + Block({-wingTip.X, wingTip.Y - 1, wingTip.Z}, {wingTip.X, wingTip.Y + 1, wingTip.Z + 12});
}

void AddBiplane(Tree& tree) {
    const Mesh fuselage = Faceted(Loft({Section(-41.5f, 0.5f, -6, -3), Section(-12, 3, -8.5f, 0),
                                        Section(8, 3.4f, -8.5f, 0.5f), Section(18.5f, 2.8f, -7, -1)},
                                       kCamouflage));
    // Only the right half is built here; BothSides adds the left. The struts at x 22 must follow
    // the wings if those change: there the lower wing is at 3.8 * 22 / 29 = 2.9 above the origin
    // and the upper at 10.5 + 4.2 * 22 / 32 = 13.4, which are the struts' ends.
    const Mesh side = Wing({0, -10.5f, 1}, 32, 11, 10, 4.2f, kCanvas) + Wing({0, 0, -1}, 29, 11, 10, 3.8f, kCanvas) +
                      Wing({0, -3.75f, -41.5f}, 11, 8, 4, 0, kCanvas) + Strut({22, -3, 7}, {22, -13.4f, 9}) +
                      Strut({22, -3, 1}, {22, -13.4f, 3}) + Strut({2.5f, -8, 7}, {4, -11, 8}) +
                      Strut({2.5f, 0, 10}, {6.2f, 10.5f, 5.5f}) + Strut({2.5f, 0, 0}, {6.2f, 10.5f, 5.5f});
    // What lies on the centre line is added after the mirroring, or it would be there twice.
    const Mesh shape = fuselage + BothSides(side) + Fin({0, -5.5f, -41.5f}, 8, 9, kCamouflage) +
                       Box({-2, -8.9f, -9}, {2, -8.3f, -3}, kSoot) + Strut({0, -3, -37}, {0, 3.5f, -41}) +
                       Moved(GunBarrel(2, 8, 0.35f), {0, -12.3f, 4});
    const Mesh collision = AirframeCollision(Section(19, 4, -12, 2), Section(-42, 2, -9, -3), {31, -12, 0});
    AddBody(tree, "kropp", {shape, collision}, {.Bullets = 200, .HeavyAmmo = 6}, WeaponType::AircraftGun);
    AddShadow(tree, "PlaneSh", shape);
    tree.AddModel("Se5Prop", {Propeller(2, 9, 1.6f, kBoards)});
    tree.AddModel("Se5BFla", Rudder(-7.5f, 2, 5));
    // The flap is symmetrical, so left and right can share one shape under their two names.
    for (const char* name : {"Se5LFlp", "Se5RFlp"}) tree.AddModel(name, Flap(9, 3, kRedLead));
    tree.AddModel("Se5Flps", Flap(11, 4, kCanvas));
    AddWheel(tree, "Se5Whee", 3.5f, Wheel(3.5f, 1.3f));
}

void AddBomber(Tree& tree) {
    const Mesh fuselage =
        Faceted(Loft({Section(-65.75f, 0.8f, -10, -4), Section(-15, 5, -13, 2), Section(24, 5.5f, -13, 3),
                      Section(34, 4.5f, -10, 2), Section(39, 2.5f, -8, -2)},
                     kCamouflage));
    const Mesh engine = Moved(Lathe({{-4, 2}, {2, 4}, {16, 4}, {21, 2}}, 8, kDrab), {21, -4, 0});
    // The last two struts meet at {16.5, 16, 8}, one coming from under the engine and one from the
    // fuselage, and form the leg of the undercarriage.
    const Mesh side = Wing({0, -12.5f, 2}, 80, 24, 13, 2.9f, kCamouflage) + engine +
                      Wing({0, -9.25f, -68}, 22, 14, 7, 0, kCamouflage) + Strut({21, -7, 10}, {21, -13.5f, 10}, 1.2f) +
                      Strut({20, -1, 10}, {16.5f, 16, 8}, 0.7f) + Strut({5, 2, 6}, {16.5f, 16, 8}, 0.5f);
    const Mesh shape = fuselage + BothSides(side) + Fin({0, -9, -65.75f}, 15, 16, kCamouflage) +
                       SideView(4, {{18, -13}, {21, -16.5f}, {28, -16.5f}, {33, -10.5f}}, kGlass) +
                       Strut({0, -4, -59}, {0, 5, -64}, 0.6f);
    // Two sections make a straight hull from nose to tail, so they are larger than the fuselage's
    // own ends, which taper in between five sections.
    const Mesh collision = AirframeCollision(Section(39, 7, -16, 4), Section(-68, 3, -14, -4), {79, -14, 2});
    AddBody(tree, "AirPlan", {shape, collision}, {.Bullets = 200, .HeavyAmmo = 12}, WeaponType::AircraftGun);
    AddShadow(tree, "Plane2Sh", shape);
    tree.AddModel("AirProp", {Propeller(3, 8.5f, 1.8f, kSoot)});
    tree.AddModel("AirRbak", Rudder(-17.5f, 2, 7));
    for (const char* name : {"AirRfL", "AirRfR"}) tree.AddModel(name, Flap(15, 5, kRedLead));
    tree.AddModel("AirRhB", Flap(22, 6, kDrab));
    AddWheel(tree, "AirWfl", 5, Wheel(5, 2.6f));
}

// The origin is in the gondola, where the pilot sits.
void AddAirship(Tree& tree, const char* name, const Paint& fins) {
    // The envelope's axis lies 105 above the origin. With its largest radius of 76 the belly comes
    // down to y -29, while the gondola's top is at -45, so the two overlap and no gap shows.
    constexpr Vec3 kAxis{0, -105, 0};
    // Pairs of z and radius from tail to nose; the radius of 0 at both ends closes the hull.
    const std::vector<LathePoint> profile{{-370, 0}, {-300, 36}, {-170, 68}, {0, 76}, {170, 68}, {280, 42}, {325, 0}};
    Mesh envelope = Lathe(profile, 12, Textured(kCanvas.Texture, 120));
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The fins are turned about z while the envelope is still centred there, so Moved has to
        // come after this loop. Their inner points, 10 and 50 from the axis, lie inside the hull,
        // whose radius there is about 13 and 58.
        envelope += Turned(SideView(1.5f, {{-345, -10}, {-345, -80}, {-295, -80}, {-210, -50}}, fins), kAxisZ,
                           quarter * kPi / 2);
    }
    // The glass is 0.3 wider than the plating on each side, so that its faces do not fall into the
    // same plane.
    const Mesh gondola =
        SideView(22, {{-195, -45}, {45, -45}, {62, -10}, {45, 37}, {-190, 37}}, kShipPlating) +
        SideView(22.3f, {{-120, -28}, {53.6f, -28}, {61, -13}, {-120, -13}}, kGlass) +
        BothSides(Ball({48, -25, -90}, {9, 9, 22}, 6, fins) + Strut({22, -20, -90}, {48, -25, -90}, 2));
    // The same profile with half as many sides, and a block with the gondola's outer bounds. Fins
    // and engines have no collision of their own.
    const Mesh collision = Moved(Lathe(profile, 6), kAxis) + Block({-22, -45, -195}, {22, 37, 55});
    AddBody(tree, name, {Moved(envelope, kAxis) + gondola, collision});
}

} // namespace

void AddAircraft(Tree& tree) {
    AddBiplane(tree);
    AddBomber(tree);
    AddAirship(tree, "zeppe", kRedLead);
    // The two airships differ only in the paint of their fins and engines.
    AddAirship(tree, "zeppov", {{52, 72, 124}});
    // The origin is on the edge at z 0, with the whole hatch behind it.
    tree.AddModel("zhatch", {Box({-16, -1, -38}, {16, 1, 0}, kRedLead)});
}

} // namespace sample
