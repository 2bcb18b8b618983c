// The icons of the panels and bars, each drawn in a square of 32.
#pragma once

#include "sample_data/kit/drawing.h"

namespace sample {

// By their places on the sheet, eight to a row. The game fixes all but those of the carried items.
enum class Icon {
    Fuel = 1,
    BrassKey,
    SteelKey,
    GasMask,
    Skis,
    Flask,
    BlueFlag,
    RedFlag,
    Rifle = 13,
    MachinePistol,
    Pistol,
    FlameThrower,
    Knife,
    SniperRifle,
    Grenade,
    Detonator,
    GasGun,
    RocketLauncher,
    Altitude,
    LightArmour,
    HeavyArmour,
    Motorcycle,
    Truck,
    Car,
    Tank,
    HeavyTank,
    FlameTank,
    Bomber,
    Fighter,
    Boat,
    Gun,
    Bullets,
    Shells,
    Gas,
};

// Empty for a place without an icon.
Drawing IconDrawing(Icon icon);

// In a square of 16.
Drawing CheckBox(bool ticked);
Drawing Pennant(Pixel colour);
// From above, heading up.
Drawing Aircraft(Pixel colour, float span);

} // namespace sample
