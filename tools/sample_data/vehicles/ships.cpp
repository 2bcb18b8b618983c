// Boats and ships. A hull lies in the water as deep as its floats hang: the boats at y = 7, the ships at y = 31.
#include "sample_data/vehicles/workshop.h"

namespace sample {
namespace {

// Y points down, so Deck is a smaller number than Keel: -2 and 12 for the wooden boat. Stern and
// Bow are places along Z, Bow the greater.
struct HullSize {
    float HalfWidth, Deck, Keel, Stern, Bow;
};

// From above.
Ring Waterplane(const HullSize& size, float y, float scale) {
    // The scale narrows the width in full but the length much less, and the bow twice as much as
    // the stern. For the wooden boat, 85 long, a scale of 0.5 halves the width, moves the stern 85
    // * 0.5 * 0.1 = 4.25 forward and the bow 8.5 back.
    const float w = size.HalfWidth * scale, length = size.Bow - size.Stern;
    const float stern = size.Stern + length * (1 - scale) * 0.1f, bow = size.Bow - length * (1 - scale) * 0.2f;
    const float shoulder = size.Stern + length * 0.68f, hip = size.Stern + length * 0.2f;
    // Seven points in the same order at each scale, so that Loft can join two rings corner to
    // corner.
    return {{0, y, bow},           {w, y, shoulder}, {w, y, hip},      {w * 0.6f, y, stern},
            {-w * 0.6f, y, stern}, {-w, y, hip},     {-w, y, shoulder}};
}

Mesh Hull(const HullSize& size, float waterline, const Paint& sides, const Paint& deck) {
    // One unit above the waterline, so a narrow strip of the red bottom shows over the water.
    const Ring atWater = Waterplane(size, waterline - 1, 0.85f);
    const Mesh shell = Loft({Waterplane(size, size.Deck + 0.5f, 1), atWater}, sides) +
                       Loft({atWater, Waterplane(size, size.Keel, 0.5f)}, kRedLead);
    // The shell starts at the deck's underside, 0.5 below its top. Faces of the shell that look
    // straight up go first, as the deck covers them; the outer call then drops those that look
    // straight down, the deck's underside among them.
    return OpenToward(Faceted(OpenToward(shell, -kAxisY)) + Prism(Waterplane(size, size.Deck, 1), {0, 0.5f, 0}, deck),
                      kAxisY);
}

// Upright sides, so that every face is flat.
Mesh HullCollision(const HullSize& size, float bottom) {
    return Loft({Waterplane(size, size.Deck, 1), Waterplane(size, bottom, 1)});
}

Mesh Funnel(Vec3 foot, float radius, float height) {
    return Drum(foot, radius, height * 0.85f, kRedLead) +
           Drum(foot - kAxisY * (height * 0.85f), radius, height * 0.15f, kSoot);
}

Mesh Mast(Vec3 foot, float height) {
    // For a height of 80 the yard crosses 60 above the foot and reaches 16 to each side.
    const Vec3 yard = foot - kAxisY * (height * 0.75f), arm = kAxisX * (height * 0.2f);
    const float radius = height / 60;
    return Rod(foot, foot - kAxisY * height, radius * 1.5f, radius, 4, kGunMetal) +
           Rod(yard - arm, yard + arm, radius, radius, 4, kGunMetal);
}

// With a band of windows.
Mesh Deckhouse(Vec3 low, Vec3 high, const Paint& paint) {
    // The low corner has the smaller Y and so is at the roof. The glass stands 0.2 proud of the
    // walls, as faces in the same plane would flicker, and runs from the middle to the front. On
    // the wooden boat's house, 17 high, it spans y = -16.45 to -13.05.
    const float height = high.Y - low.Y, proud = 0.2f;
    return Box(low, high, paint) + Box({low.X - proud, low.Y + height * 0.15f, (low.Z + high.Z) / 2},
                                       {high.X + proud, low.Y + height * 0.35f, high.Z + proud}, kGlass);
}

void AddWoodBoat(Tree& tree) {
    constexpr HullSize kSize{14, -2, 12, -43, 42};
    const Mesh shape = Hull(kSize, 7, kBoards, kDecking) + Deckhouse({-9, -19, -8}, {1, -2, 8}, kCanvas) +
                       Box({-10, -20, -10}, {2, -19, 10}, kRedLead) + Funnel({2, -2, -10}, 2, 44);
    // The hull itself would ride on the water, so it ends well above it; the hidden one below meets the shore.
    AddBody(tree, "wBoat", {shape, HullCollision(kSize, 2)});
    tree.AddModel("wboatb", {.Collision = Fender({-8, -3, -36}, {8, 3, 36})});
    tree.AddModel("wBoatR", {Box({-0.4f, -3, -6}, {0.4f, 11, 0}, kBoards) +
                             Rod({0, -3, -1}, {0, -6, 10}, 0.5f, 0.4f, 4, kBoards)});
}

void AddTorpedoBoat(Tree& tree) {
    constexpr HullSize kSize{24, -12, 16, -105, 115};
    const Mesh shape = Hull(kSize, 7, kShipPlating, kDecking) + Deckhouse({-11, -31, 5}, {11, -12, 42}, kPlating) +
                       Funnel({0, -12, -25}, 6, 22) + Mast({0, -31, 10}, 35) +
                       BothSides(Moved(Tube(-75, -15, 3, kGunMetal), {17, -15.5f, 0}));
    AddBody(tree, "torpb", {shape, HullCollision(kSize, 9)});
}

// The game may mount a gun on its deck, and one high over its bow.
void AddSubmarine(Tree& tree) {
    constexpr Paint kHullPaint{{72, 80, 88}};
    constexpr HullSize kCasing{15, 10, 30, -220, 290};
    // The profile pairs are Z and radius. The widest part, 36 about y = 50, tops out at y = 14,
    // inside the casing that the prism builds from y = 10 down to 42.
    const Mesh pressureHull =
        Moved(Lathe({{-295, 2}, {-200, 24}, {-80, 36}, {150, 36}, {260, 20}, {305, 0}}, 10, kHullPaint), {0, 50, 0});
    const Mesh shape = pressureHull + Prism(Waterplane(kCasing, kCasing.Deck, 1), {0, 32, 0}, kShipPlating) +
                       SideView(9, {{-42, 10}, {-28, -14}, {24, -14}, {30, 10}}, kPlating) + Mast({0, -14, -15}, 30) +
                       Drum({0, 10, 244}, 5, 29, kPlating) + Drum({0, -19, 244}, 14, 2, kPlating) +
                       Box({-1.5f, 50, -292}, {1.5f, 72, -240}, kHullPaint);
    AddBody(tree, "submari", {shape, HullCollision(kCasing, 38)});
    tree.AddModel("subprop", {Propeller(3, 13, 6, {{170, 130, 60}})});
    tree.AddModel("subrudd", {Box({-42, -1, -26}, {42, 1, 0}, kHullPaint)});
}

Mesh MainTurret(float z) {
    // Built on y = 0, which fits the battleships since their deck lies there; another deck height
    // would need a further move.
    return Moved(SideView(20, {{-22, 0}, {-20, -15}, {12, -15}, {22, 0}}, kPlating) +
                     BothSides(Moved(GunBarrel(0, 70, 2.2f), {8, -8, 10})),
                 {0, 0, z});
}

// The stern is left clear for the gun that the computer's ships carry.
void AddBattleships(Tree& tree) {
    constexpr HullSize kSize{62, 0, 60, -400, 400};
    const Mesh common = Hull(kSize, 31, kShipPlating, kDecking) + Box({-34, -16, -190}, {34, 0, -10}, kShipPlating) +
                        Deckhouse({-24, -62, -55}, {24, -16, -12}, kShipPlating) + Mast({0, -62, -40}, 80) +
                        Funnel({0, -16, -85}, 15, 58);
    const Mesh collision = HullCollision(kSize, 40);
    // The turrets are spaced to clear each other: the guns of the one at 110 reach z = 190.7, and
    // the one at 215 begins at 193.
    AddBody(tree, "bship", {common + Funnel({0, -16, -145}, 15, 58) + MainTurret(110) + MainTurret(215), collision});
    AddBody(tree, "aship", {common + Mast({0, 0, 200}, 90) + MainTurret(110), collision});
}

void AddCarrier(Tree& tree) {
    constexpr HullSize kSize{95, -8, 60, -720, 740};
    constexpr Vec3 kDeckLow{-110, -15, -700}, kDeckHigh{110, -8, 680};
    const Mesh shape = Hull(kSize, 30, kShipPlating, kShipPlating) + Box(kDeckLow, kDeckHigh, kDecking) +
                       Box({-3, -15.6f, -660}, {3, -15, 640}, {{225, 225, 215}}) +
                       Deckhouse({78, -85, -40}, {108, -15, 90}, kShipPlating) + Funnel({93, -15, -70}, 14, 85) +
                       Mast({93, -85, 20}, 70);
    // The collision block reaches from the top of the flight deck at y = -15 down to 20, deeper
    // than the visible slab. The deckhouse, funnel and mast have no part in it.
    AddBody(tree, "hf", {OpenToward(shape, kAxisY), Block(kDeckLow, {kDeckHigh.X, 20, kDeckHigh.Z})});
    tree.AddModel("hfb", {.Collision = Block({-60, 0, -120}, {60, 30, 120})});
}

} // namespace

void AddShips(Tree& tree) {
    // A single collision point 3 below the origin, with nothing to see.
    tree.AddModel("RCWheel", {.Collision = {.Vertices = {{0, 3, 0}}}});
    AddWoodBoat(tree);
    AddTorpedoBoat(tree);
    AddSubmarine(tree);
    AddBattleships(tree);
    AddCarrier(tree);
}

} // namespace sample
