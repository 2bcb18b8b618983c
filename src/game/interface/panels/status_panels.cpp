/*
 * Sets the gauges and warnings for whatever the local player is using. Each update finds the shown
 * player, which is the vehicle if there is one, and looks up in kVehicleGauges what that type
 * fires, burns and looks like. It then shows the panel with an icon and a number, or hides it. The
 * health panel differs, since it reads the local player itself even in a vehicle.
 */
#include "game/interface/panels/status_panels.h"

#include "actors/weapons/hand_weapons.h"
#include "actors/weapons/weapon_table.h"
#include "game/interface/panels/panel.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

enum CounterElement { kPlate, kIcon, kNumber };
enum WarningElement { kBlinker = 0, kInnerRing = 2, kOuterRing = 5 };

// The fourth and fifth rows of the icon sheet.
enum class StatusIcon {
    // The order is that of the tiles on the sheet: ShowCounter works out the tile from the value,
    // so a new icon can't be put in between.
    LightArmour,
    HeavyArmour,
    Motorcycle,
    Truck,
    Car,
    Tank,
    Tank2,
    Tank3,
    Plane2,
    Plane,
    Boat,
    Gun,
    Bullets,
    Shells,
    Gas,
};

// The defaults describe something without ammunition, fuel or wings, which keeps its ammunition
// and warning panels hidden.
struct VehicleGauges {
    ActorType Type = ActorType::None;
    StatusIcon Icon = StatusIcon::LightArmour;
    std::optional<Ammo> Fires;
    bool BurnsFuel = false;
    bool Flies = false;
};

constexpr VehicleGauges kVehicleGauges[] = {
    {ActorType::Plane, StatusIcon::Plane, Ammo::Bullet, true, true},
    {ActorType::Plane2, StatusIcon::Plane2, Ammo::Bullet, true, true},
    {ActorType::Car, StatusIcon::Car, Ammo::Bullet, true},
    {ActorType::Car2, StatusIcon::Car, Ammo::Bullet, true},
    {ActorType::Truck, StatusIcon::Truck, std::nullopt, true},
    {ActorType::Motorcycle, StatusIcon::Motorcycle, std::nullopt, true},
    {ActorType::Tank, StatusIcon::Tank, Ammo::Shell, true},
    {ActorType::Tank2, StatusIcon::Tank2, Ammo::Shell, true},
    {ActorType::Tank3, StatusIcon::Tank3, Ammo::Gas, true},
    {ActorType::WoodBoat, StatusIcon::Boat, std::nullopt, true},
    {ActorType::TorpBoat, StatusIcon::Boat, Ammo::Bullet, true},
    {ActorType::AaGun3, StatusIcon::Gun, Ammo::Bullet},
    {ActorType::GgGun, StatusIcon::Gun, Ammo::Bullet},
    {ActorType::BunkerS, StatusIcon::Gun, Ammo::Bullet},
    {ActorType::BunkerL, StatusIcon::Gun, Ammo::Bullet},
};

VehicleGauges GaugesOf(const Player& player) {
    const auto found = std::ranges::find(kVehicleGauges, player.Type, &VehicleGauges::Type);
    // Anything that is not a vehicle gets the defaults, even if its type were in the table, and so
    // does a vehicle that the table lacks.
    return IsVehicle(player) && found != std::end(kVehicleGauges) ? *found : VehicleGauges{};
}

// The body of the vehicle that the local player sits in, or else its own.
const Project& FindShownProject() {
    // Climbs from body to Mother until it reaches one that a vehicle owns, or one whose Mother is
    // missing or has no owner. That test on the owner also lets FindShownPlayer dereference Owner
    // after a climb.
    const Project* project = &BodyOf(*LocalPlayer());
    while (project->Mother && project->Mother->Owner && !IsVehicle(*project->Owner)) project = project->Mother;
    return *project;
}

const Player& FindShownPlayer() { return *FindShownProject().Owner; }

std::optional<Ammo> GetHeldAmmoType() {
    // Looks at the local player's own hand, and an empty one hides the ammunition panel.
    const Project* item = HeldItem(*LocalPlayer());
    return item ? std::optional(GetAmmoType(*item)) : std::nullopt;
}

void ShowCounter(InterfacePanel& panel, StatusIcon icon, int value) {
    constexpr int kPerRow = 8, kFirstRow = 3, kSize = 32;
    const int number = static_cast<int>(icon);
    // Boat is 10, so its tile is in column 10 % 8 = 2 and row 3 + 10 / 8 = 4, at (64, 128).
    panel.Elements[kIcon].Sprite.Part = {number % kPerRow * kSize, (kFirstRow + number / kPerRow) * kSize, kSize,
                                         kSize};
    panel.Elements[kNumber].Value = value;
    ShowPanel(panel);
}

// The count comes from the player passed in, so a vehicle shows its own stock and not its
// driver's.
void ShowAmmo(InterfacePanel& panel, const Player& player, std::optional<Ammo> ammo) {
    if (!ammo) return HidePanel(panel);
    switch (*ammo) {
    case Ammo::Bullet: ShowCounter(panel, StatusIcon::Bullets, player.Bullets); break;
    case Ammo::Shell: ShowCounter(panel, StatusIcon::Shells, player.HeavyAmmo); break;
    case Ammo::Gas: ShowCounter(panel, StatusIcon::Gas, player.FuelAmmo); break;
    }
}

void Blink(InterfaceElement& element) {
    constexpr int kInterval = 10; // ticks
    // Acts only on ticks that divide by 10.
    if (gPacketCounter % kInterval != 0) return;
    // An element with some alpha is made clear and keeps that alpha as its own. One already at 0
    // gives up its own alpha; nothing here raises it again.
    element.OwnAlpha = element.Colour.Alpha != 0;
    if (element.OwnAlpha) element.Colour.Alpha = 0;
}

// `spin` is per frame and `pulse` per tick.
void ShowWarning(InterfacePanel& panel, bool shown, float spin, float pulse) {
    ShowPanel(panel, shown);
    // The rings keep their rotation while hidden, and turn on from there.
    if (!shown) return;
    Blink(panel.Elements[kBlinker]);
    for (const int place : {kInnerRing, kOuterRing}) {
        InterfaceElement& ring = panel.Elements[place];
        ring.Rotation += spin;
        // Taken from the tick count and not added up, so both rings pulse in step, between 0.5 and
        // 1.
        ring.Colour.Alpha = 0.75f + 0.25f * Sin(pulse * gPacketCounter);
        ring.OwnAlpha = true;
    }
}

bool IsFastAndLow(const Project& aircraft) {
    constexpr float kSafeHeight = 250, kFastSpeedSq = 30;
    // Y grows downwards, so the shadow's Y less the aircraft's is the height above it. Without a
    // shadow there is no warning. The speed is compared squared, so 30 stands for about 5.5.
    return aircraft.Shadow && aircraft.Shadow->Position.R.Y - aircraft.Position.R.Y < kSafeHeight &&
           LengthSq(aircraft.Velocity) >= kFastSpeedSq;
}

} // namespace

void UpdateAltitudeWarningPanel(InterfacePanel& panel) {
    ShowWarning(panel, GaugesOf(FindShownPlayer()).Flies && IsFastAndLow(FindShownProject()), 0.2f, 0.2f);
}

void UpdateFuelWarningPanel(InterfacePanel& panel) {
    constexpr float kReserve = 0.1f;
    const Player& shown = FindShownPlayer();
    ShowWarning(panel, GaugesOf(shown).BurnsFuel && shown.Fuel < kReserve, 0.15f, 0.3f);
    Tint& ring = panel.Elements[kOuterRing].Colour;
    // Turns only the outer ring red, and leaves the alpha that ShowWarning has just set.
    ring.Green = ring.Blue = 0;
}

void UpdateHealthPanel(InterfacePanel& panel) {
    constexpr int kHighlightFrames = 10;
    constexpr int kTileSize = 48, kPlainRow = 160, kHighlightRow = 208;
    constexpr int kHealthPerTile = 21, kLastTile = 4;
    static int highlightLeft = 0;

    const int health = LocalPlayer()->Health;
    // Still holds the health of the previous update, so it must be compared before it is
    // overwritten below.
    int& shown = panel.Elements[kNumber].Value;
    bool highlighted = highlightLeft > 0;
    if (highlighted) --highlightLeft;
    // A change either way lights the picture for this update and the next 10. A shown value of 0
    // doesn't count, so the first filling of the panel causes no flash.
    if (shown != 0 && shown != health) {
        highlightLeft = kHighlightFrames;
        highlighted = true;
    }
    shown = health;

    // Health 84 and up gives tile 0, 83 gives 1, and 20 or less gives 4. The clamp holds values
    // such as 110 or -30 on the strip.
    const int tile = std::clamp(kLastTile - health / kHealthPerTile, 0, kLastTile);
    panel.Elements[kIcon].Sprite.Part = {tile * kTileSize, highlighted ? kHighlightRow : kPlainRow, kTileSize,
                                         kTileSize};
}

void UpdateVehicleStancePanel(InterfacePanel& panel) {
    constexpr float kHeavyArmour = 0.74f, kLightArmour = 0.49f;
    const Player& shown = FindShownPlayer();
    // A vehicle shows its hit points whatever its armour, with the light armour icon if the table
    // lacks it. On foot, armour below 0.49 hides the panel.
    if (IsVehicle(shown)) {
        ShowCounter(panel, GaugesOf(shown).Icon, shown.HitPoints);
    } else if (shown.ArmourFactor >= kLightArmour) {
        ShowCounter(panel, shown.ArmourFactor >= kHeavyArmour ? StatusIcon::HeavyArmour : StatusIcon::LightArmour,
                    shown.HitPoints);
    } else {
        HidePanel(panel);
    }
}

void UpdateAmmoPanel(InterfacePanel& panel) {
    const Player& shown = FindShownPlayer();
    ShowAmmo(panel, shown, IsVehicle(shown) ? GaugesOf(shown).Fires : GetHeldAmmoType());
}

// An aeroplane's bombs.
void UpdateSecondaryAmmoPanel(InterfacePanel& panel) {
    const Player& shown = FindShownPlayer();
    // Bombs are counted in HeavyAmmo, the same stock that tanks fire as shells.
    ShowAmmo(panel, shown, GaugesOf(shown).Flies ? std::optional(Ammo::Shell) : std::nullopt);
}
