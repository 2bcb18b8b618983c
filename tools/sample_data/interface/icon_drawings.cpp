/*
 * Builds the icons as lists of simple shapes in which a later shape lies over the earlier ones.
 * IconDrawing starts a chain of lookups: it passes an icon that it has no case for to
 * VehicleDrawing, which passes it on to WeaponDrawing and then ItemDrawing, where an unknown one
 * ends as an empty drawing. The small builders return parts that several icons share, and the +
 * operator stacks them. Coordinates run to the right and downwards, so a smaller Y is higher up.
 */
#include "sample_data/interface/icon_drawings.h"

#include "sample_data/interface/inks.h"

namespace sample {
namespace {

using namespace ink;

// The right operand's shapes go to the end of the list and so lie on top; swapping the operands
// changes the picture. The left one is taken by value, so that a chain of sums can go on growing
// one list.
Drawing operator+(Drawing back, const Drawing& front) {
    back.insert(back.end(), front.begin(), front.end());
    return back;
}

Drawing Key(Pixel metal) {
    // The shaft begins about 4.95 from the hoop's centre, where the ring of radius 4.5 and width 3
    // hides the joint. The two teeth stand at right angles to the shaft.
    return {Hoop(metal, {11, 11}, 4.5f, 3), Stroke(metal, {14.5f, 14.5f}, {25, 25}, 3),
            Stroke(metal, {24, 24}, {21, 27}, 2.5f), Stroke(metal, {20, 20}, {17.5f, 22.5f}, 2.5f)};
}

Drawing LongGun() {
    return {Stroke(kSteel, {14, 17}, {27, 6}, 2), Stroke(kWood, {11, 20}, {20, 13}, 3.2f),
            Outline(kWood, {{4, 24}, {11, 18}, {13, 21}, {8, 28}})};
}

Drawing Flame(Point base, float size) {
    const auto tongue = [&](Pixel ink, float r) {
        // A tongue is a disc with a triangle on it, whose tip is 2.6 radii above the disc's
        // centre. With the base at Y 21 and size 6.5 the tip comes to 4.1.
        return Drawing{
            Disc(ink, base, r),
            Outline(ink, {{base.X - r, base.Y - r / 4}, {base.X, base.Y - r * 2.6f}, {base.X + r, base.Y - r / 4}})};
    };
    // Both tongues share one centre, so the half-sized inner one sits low in the outer one.
    return tongue(kOrange, size) + tongue(kBrass, size / 2);
}

Drawing Cloud(Point centre, float size) {
    // The side puffs reach 1.8 sizes from the centre: a cloud of size 3.6 at X 21 spans about 14.5
    // to 27.5 and stays within the tile.
    return {Disc(kGreen, {centre.X - size, centre.Y + size / 3}, size * 0.8f), Disc(kGreen, centre, size),
            Disc(kGreen, {centre.X + size, centre.Y + size / 3}, size * 0.8f)};
}

Drawing Sprayer(Pixel tank) {
    // Everything lies in the lower half of the tile, which leaves room above the barrel for the
    // cloud or flame that the callers add.
    return {Stroke(kSteel, {5, 18}, {24, 18}, 2.5f), Oblong(tank, 7, 20, 20, 27, 3),
            Stroke(kIron, {6, 18}, {5, 23}, 2.5f)};
}

Drawing Vest(Pixel cloth) {
    // The outline and the pockets mirror each other about X 16, so a point moved on one side needs
    // its twin moved too, as 8 pairs with 24 and 13 with 19.
    return {
        Outline(cloth,
                {{8, 5}, {13, 5}, {16, 10}, {19, 5}, {24, 5}, {24, 12}, {26, 15}, {25, 27}, {7, 27}, {6, 15}, {8, 12}}),
        Stroke(kCoal, {16, 11}, {16, 26}, 1), Stroke(kCoal, {9, 20}, {13, 20}, 1),
        Stroke(kCoal, {19, 20}, {23, 20}, 1)};
}

Drawing Wheels(float back, float front, float radius = 3.2f) {
    // The motorcycle puts its body over the wheels, while the truck and the car put the wheels
    // over the body, by the order in which they add this.
    return {Disc(kCoal, {back, 22}, radius), Hoop(kSteel, {back, 22}, radius, 1.5f), Disc(kCoal, {front, 22}, radius),
            Hoop(kSteel, {front, 22}, radius, 1.5f)};
}

Drawing Tank(Pixel paint, float turretTop, float reach) {
    // The gun comes first so that the turret covers its root. The hull then covers the turret's
    // lower edge, and the track the hull's. A smaller turretTop makes a taller turret, and reach
    // is the X of the muzzle.
    Drawing tank = {Stroke(kSteel, {18, 13}, {reach, 12}, 1.8f), Oblong(paint, 9, turretTop, 20, 17, 2),
                    Outline(paint, {{6, 16}, {25, 16}, {28, 20}, {4, 20}}), Oblong(kIron, 4, 20, 28, 26, 3)};
    // These go on last, or the track would hide them.
    for (const float x : {7.5f, 13.0f, 19.0f, 24.5f}) tank.push_back(Disc(kSteel, {x, 23}, 1.7f));
    return tank;
}

Drawing Round(float x, float halfWidth, Pixel tip) {
    // The case hides the lower half of the oval, so that only a rounded tip shows, from Y 5 to 13.
    return {Oval(tip, {x, 13}, halfWidth, 8), Oblong(kBrass, x - halfWidth, 13, x + halfWidth, 27)};
}

Drawing ItemDrawing(Icon icon) {
    switch (icon) {
    case Icon::BrassKey: return Key(kBrass);
    case Icon::SteelKey: return Key(kSteel);
    case Icon::GasMask:
        return {Oval(kOlive, {16, 15}, 9, 11), Disc(kCoal, {12, 13}, 3), Disc(kCoal, {20, 13}, 3),
                Disc(kSteel, {16, 23}, 4.5f), Disc(kIron, {16, 23}, 2.5f)};
    case Icon::Skis:
        return {Stroke(kWood, {8, 27}, {22, 7}, 3), Stroke(kRed, {22, 7}, {25, 5}, 2.5f),
                Stroke(kWood, {24, 27}, {10, 7}, 3), Stroke(kRed, {10, 7}, {7, 5}, 2.5f)};
    case Icon::Flask:
        return {Oblong(kGreen, 14, 6, 18, 15), Oblong(kGreen, 10, 12, 22, 28, 3), Oblong(kWood, 13.5f, 4, 18.5f, 7),
                Oblong(kPaper, 10, 17, 22, 24), Disc(kRed, {16, 20.5f}, 2)};
    case Icon::BlueFlag: return Pennant(kBlue);
    case Icon::RedFlag: return Pennant(kRed);
    // The end of the chain: place 0 and places 9 to 12, which have no icon, come here too when the
    // whole sheet is drawn.
    default: return {};
    }
}

Drawing WeaponDrawing(Icon icon) {
    switch (icon) {
    case Icon::Knife:
        return {Outline(kSteel, {{12, 17}, {22, 7}, {27, 5}, {25, 12}, {16, 21}}), Stroke(kWood, {13, 19}, {7, 25}, 4),
                Stroke(kBrass, {10, 15}, {17, 22}, 2)};
    // Short of the tile's edges, so that it clears its neighbours when the weapon bar shows it grown.
    case Icon::Pistol:
        return {Outline(kWood, {{9, 14}, {14, 14}, {12, 25}, {7, 25}}), Hoop(kIron, {15, 16}, 3, 1.2f),
                Oblong(kSteel, 8, 9, 25, 14.5f, 1)};
    case Icon::Rifle: return LongGun();
    case Icon::SniperRifle: return LongGun() + Drawing{Stroke(kBlue, {10, 14}, {17, 8}, 3.2f)};
    case Icon::MachinePistol:
        return {Stroke(kSteel, {18, 13}, {27, 13}, 2), Stroke(kIron, {19, 15}, {19, 26}, 3),
                Stroke(kWood, {11, 15}, {9, 22}, 3.2f), Stroke(kIron, {5, 13}, {5, 18}, 2),
                Oblong(kSteel, 5, 10, 22, 16, 1.5f)};
    case Icon::Grenade:
        return {Oval(kOlive, {16, 19}, 7, 8.5f),         Oblong(kSteel, 13, 6, 19, 11),
                Hoop(kBrass, {22, 8}, 2.8f, 1.2f),       Stroke(kCoal, {10, 16}, {22, 16}, 0.8f),
                Stroke(kCoal, {10, 22}, {22, 22}, 0.8f), Stroke(kCoal, {16, 12}, {16, 27}, 0.8f)};
    case Icon::Detonator:
        return {Stroke(kSteel, {16, 7}, {16, 16}, 2), Stroke(kSteel, {10, 7}, {22, 7}, 2.5f),
                Oblong(kRed, 8, 15, 24, 27, 1), Oblong(kPaper, 11, 19, 21, 23)};
    case Icon::RocketLauncher:
        return {Stroke(kIron, {14, 19}, {17, 25}, 2.5f), Stroke(kOlive, {7, 23}, {21, 12}, 5),
                Outline(kRed, {{19, 8}, {27, 6}, {25, 15}})};
    case Icon::GasGun: return Sprayer(kOlive) + Cloud({21, 9}, 3.6f);
    case Icon::FlameThrower: return Sprayer(kRed) + Flame({23, 13}, 3.4f);
    default: return ItemDrawing(icon);
    }
}

Drawing VehicleDrawing(Icon icon) {
    switch (icon) {
    case Icon::Motorcycle:
        return Wheels(8, 24, 4.2f) + Drawing{Stroke(kSteel, {24, 22}, {20, 9}, 1.6f),
                                             Stroke(kSteel, {20, 9}, {17, 9}, 1.6f),
                                             Outline(kOlive, {{7, 14}, {21, 12}, {18, 21}, {12, 21}})};
    case Icon::Truck:
        return Drawing{Oblong(kWood, 3, 8, 18, 21, 2),
                       Outline(kOlive, {{19, 10}, {24, 10}, {26, 15}, {29, 16}, {29, 21}, {19, 21}}),
                       Oblong(kCoal, 21, 12, 24, 15)} +
               Wheels(9, 24);
    case Icon::Car:
        return Drawing{Stroke(kSteel, {19, 15}, {17, 10}, 1.4f), Stroke(kSteel, {6, 9}, {14, 8}, 1.6f),
                       Stroke(kIron, {9, 9}, {9, 15}, 1.4f), Oblong(kOlive, 3, 14, 29, 22, 2)} +
               Wheels(9, 23);
    case Icon::Tank: return Tank(kOlive, 11, 26);
    case Icon::HeavyTank: return Tank(kSteel, 8, 29);
    // The gun is shorter than the other tanks', ending at 23, because the flame begins at 26 - 2.4
    // = 23.6.
    case Icon::FlameTank: return Tank(kWood, 11, 23) + Flame({26, 11}, 2.4f);
    case Icon::Bomber: return Aircraft(kOlive, 13.5f);
    case Icon::Fighter: return Aircraft(kSteel, 11);
    case Icon::Boat:
        return {Oblong(kPaper, 10, 11, 19, 18, 1), Stroke(kSteel, {13, 6}, {13, 11}, 1.4f),
                Outline(kSteel, {{3, 17}, {29, 16}, {24, 24}, {5, 24}}), Stroke(kBlue, {4, 25}, {28, 25}, 2)};
    case Icon::Gun:
        return {Stroke(kIron, {14, 17}, {7, 26}, 2), Stroke(kIron, {14, 17}, {21, 26}, 2),
                Stroke(kSteel, {14, 16}, {27, 6}, 2.2f), Stroke(kOlive, {9, 19}, {17, 13}, 6)};
    default: return WeaponDrawing(icon);
    }
}

} // namespace

Drawing IconDrawing(Icon icon) {
    switch (icon) {
    case Icon::Fuel:
        return {Outline(kRed, {{7, 11}, {13, 5}, {25, 5}, {25, 28}, {7, 28}}), Oblong(kCoal, 15, 7, 23, 10),
                Stroke(kPaper, {11, 14}, {21, 24}, 1.6f), Stroke(kPaper, {21, 14}, {11, 24}, 1.6f)};
    case Icon::Altitude:
        return {Outline(kBrass, {{16, 3}, {26, 14}, {19.5f, 14}, {19.5f, 22}, {12.5f, 22}, {12.5f, 14}, {6, 14}}),
                Stroke(kBrass, {5, 27}, {27, 27}, 3)};
    case Icon::LightArmour: return Vest(kOlive);
    case Icon::HeavyArmour: return Vest(kSteel);
    // The rounds are 5 wide and 7 apart, which leaves gaps of 2.
    case Icon::Bullets: return Round(9, 2.5f, kWood) + Round(16, 2.5f, kWood) + Round(23, 2.5f, kWood);
    case Icon::Shells: return Round(16, 5.5f, kSteel) + Drawing{Oblong(kRed, 10.5f, 12, 21.5f, 15)};
    case Icon::Gas: return Flame({16, 21}, 6.5f);
    default: return VehicleDrawing(icon);
    }
}

Drawing CheckBox(bool ticked) {
    // The dark square is one unit smaller on each side, so the steel one shows as a border.
    const Drawing box = {Oblong(kSteel, 3, 3, 13, 13, 1.5f), Oblong(kCoal, 4, 4, 12, 12, 1)};
    return ticked ? box + Drawing{Stroke(kGreen, {5, 8}, {7.5f, 11}, 2), Stroke(kGreen, {7.5f, 11}, {13, 3}, 2)} : box;
}

Drawing Pennant(Pixel colour) {
    // The point at X 22 cuts the notch into the flying end. The pole comes last and covers the
    // cloth's straight edge.
    return {Outline(colour, {{8, 5}, {27, 5}, {22, 11.5f}, {27, 18}, {8, 18}}), Stroke(kPaper, {8, 4}, {8, 28}, 2)};
}

Drawing Aircraft(Pixel colour, float span) {
    // The span is measured from the middle to a wing tip, so 13.5 reaches from 2.5 to 29.5. The
    // tail follows it in proportion: a span of 11 gives 5 to each side.
    return {Oval(colour, {16, 16}, 2.6f, 13), Oval(colour, {16, 13}, span, 3),
            Oval(colour, {16, 26}, span / 2.2f, 1.8f)};
}

} // namespace sample
