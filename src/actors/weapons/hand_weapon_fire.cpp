// What each of the player character's weapons does when the fire button is pressed.
#include "actors/hitters.h"
#include "actors/persons/person_weapons.h"
#include "actors/persons/red.h"
#include "actors/persons/states.h"
#include "actors/weapons/hand_weapons.h"
#include "actors/weapons/projectiles.h"
#include "game/interface/bars.h"
#include "game/interface/items.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "platform/media/sound.h"
#include "script/ai/gunfire.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/object_database.h"
#include "world/views.h"

#include <tuple>

namespace {

// Starting and stopping the sound must use the same name, or the loop would go on.
constexpr std::string_view kFlameSound = "Sounds\\FX\\WFiFire.WAV";
constexpr int kMostPacks = 4;

// A shot leaves the weapon that the player sees. In a network game that must not depend on anybody's view.
struct Shot {
    Player& Shooter;
    // True only in third-person view outside RespawnMode. It decides whether Weapon is the item in
    // the hand or the first-person model, and Muzzle is in the space of that one.
    bool FromOutside;
    Project& Weapon;
    Vec3 Muzzle;

    Project& Body() const { return BodyOf(Shooter); }
    // The firing state of a raised weapon lies kFire above its raise state.
    bool TorsoFires(int raiseState) const { return Shooter.Upper.CurState == raiseState + kFire; }
};

void FireBullet(const Shot& shot) { FireGunShot(shot.Shooter, shot.Body(), shot.Weapon, shot.Muzzle); }

// In the hand the pistol's barrel points far below its Dof.
void FirePistol(const Shot& shot) {
    constexpr float kBarrelDip = 1.309f;
    if (!shot.FromOutside) return FireBullet(shot);
    if (!shot.TorsoFires(kRaiseGun)) return;
    Project& gun = shot.Weapon;
    // Turns the barrel, about 75 degrees, into the line of fire just for the shot.
    RotateProject(gun, gun.Right.R, kBarrelDip);
    FireBullet(shot);
    RotateProject(gun, gun.Right.R, -kBarrelDip);
    // The flame hangs on the gun and was turned back along with it, so it needs the dip once more
    // to point along the shot.
    if (!gun.Children.empty()) RotateProject(*gun.Children[0], gun.Right.R, kBarrelDip); // the flame
}

// Through the sight the bullet goes exactly where the eye looks.
void FireSniperRifle(const Shot& shot) {
    // In the Ready state the rifle is not at the eye and fires like any other gun.
    if (shot.FromOutside || shot.Shooter.WeaponState == WeaponState::Ready) return FireBullet(shot);
    Project& rifle = shot.Weapon;
    const Project& eye = PartOf(shot.Shooter, kRedAim);
    // The rifle is moved only for the length of the shot; position and all three axes are restored
    // afterwards.
    const auto place = std::tuple(rifle.Position, rifle.Dof, rifle.Up, rifle.Right);
    rifle.Position = eye.Position;
    CopyAxes(rifle, eye);
    // Keeps only the distance ahead: {0.25, -0.1, 11} becomes {0, 0, 11}, which lies exactly on
    // the line of sight.
    FireGunShot(shot.Shooter, shot.Body(), rifle, {0, 0, shot.Muzzle.Z});
    std::tie(rifle.Position, rifle.Dof, rifle.Up, rifle.Right) = place;
}

// On the shoulder the tube has its Dof to the rear.
void FireBazooka(const Shot& shot) {
    // A tenth of a radian short of a half turn.
    constexpr float kFlip = kPi - 0.1f;
    if (shot.FromOutside && !shot.TorsoFires(kRaiseBazooka)) return;
    if (shot.FromOutside) FlipWeapon(shot.Weapon, kFlip);
    FireShell(shot.Shooter, shot.Body(), shot.Weapon, shot.Muzzle, "Sounds\\FX\\WBaFire.WAV", 0.1f);
    if (shot.FromOutside) FlipWeapon(shot.Weapon, -kFlip);
}

void FireGasRound(const Shot& shot) { FireGas(shot.Shooter, shot.Body(), shot.Weapon, shot.Muzzle); }

void FireFlamePuff(const Shot& shot) {
    FireFlame(shot.Shooter, shot.Weapon, shot.Muzzle);
    // Loops until StopFlameSound, which FireHandWeapon calls on the first tick without firing.
    PlayFX(kFlameSound, shot.Body(), 0.49f, 0.6f, SoundFlag::Looping);
}

struct Firearm {
    WeaponKind Kind;
    void (*Fire)(const Shot& shot);
    // Where the shot leaves the item in the hand, and where it leaves the first-person model.
    Vec3 ItemMuzzle, ModelMuzzle;
    const char* ReleaseSound = nullptr;
};

// Knife, grenade and detonator have no row, since FireHandWeapon deals with them before it
// searches here.
constexpr Firearm kFirearms[] = {
    {WeaponKind::Gun, FirePistol, {0, 2.5f, 1.8f}, {0.5f, -0.3f, 5}, "Sounds\\FX\\WGunRel.WAV"},
    {WeaponKind::Rifle, FireBullet, {0, -0.4f, 7.5f}, {0, -0.6f, 6.5f}, "Sounds\\FX\\WRifRel.WAV"},
    {WeaponKind::SniperRifle, FireSniperRifle, {0, -1, 6}, {0.25f, -0.1f, 11}, "Sounds\\FX\\WRifRel.WAV"},
    {WeaponKind::MachineGun, FireBullet, {-0.1f, -0.4f, 4.7f}, {-0.1f, -0.4f, 5}},
    {WeaponKind::Bazooka, FireBazooka, {0, 0, 8}, {0, 0, 8}, "Sounds\\FX\\WBaRel.WAV"},
    {WeaponKind::GasWeapon, FireGasRound, {0, -0.2f, 10}, {0, -0.2f, 10}, "Sounds\\FX\\WBaRel.WAV"},
    {WeaponKind::FlameThrower, FireFlamePuff, {0, 0, 7}, {0, 0, 8}},
};

void PullTrigger(Player& player, Project& item, const Firearm& firearm) {
    if (!LacksAmmoFor(player, firearm.Kind)) {
        // In RespawnMode the first-person model is used whatever the view, as its place does not
        // depend on the camera.
        const bool outside = !RespawnMode && !IsFirstPersonView();
        firearm.Fire({player, outside, outside ? item : PartOf(player, kRedWeapon),
                      outside ? firearm.ItemMuzzle : firearm.ModelMuzzle});
        if (firearm.ReleaseSound) PlayFX(firearm.ReleaseSound, BodyOf(player), 0.2f, 0.6f);
        SpendAmmoFor(player, firearm.Kind);
    }
    // Checked again after the shot, so the last round changes the weapon at once and not at the
    // next press.
    if (LacksAmmoFor(player, firearm.Kind)) SelectFallbackWeapon(player);
}

// The knife's script does the harm.
void Stab(Player& player, Project& knife) {
    PlayFX("Sounds\\FX\\WknUse.WAV", BodyOf(player), 1, 0.1f);
    UseActiveItem(&knife, HumanIndexOf(player));
    HideItemBar(player);
    if (!RespawnMode) RecordGunfire(player, BodyOf(player).Position.R);
}

// --- Grenades and explosive packs

void ReleaseThrownGrenade(Project& item) {
    // The item may have lost its owner during the delay, and then there is nobody to throw it.
    if (item.Owner) ReleaseGrenade(*item.Owner, item, ThrownKind::Grenade);
}

void ReleaseExplosivePack(Project& item) {
    if (item.Owner) ReleaseGrenade(*item.Owner, item, ThrownKind::ExplosivePack);
}

void ThrowGrenade(Player& player, Project& item) {
    if (!LacksAmmoFor(player, WeaponKind::Grenade)) {
        PlayFX("SOUNDS\\FX\\wgrfire.wav", BodyOf(player), 0.7f, 0.4f);
        // The round is spent now, the grenade leaves 0.9 seconds later. The event holds the item
        // itself, so changing to the fallback weapon after the last grenade does not cancel the
        // throw.
        AddTimedEvent(gPacketCounter + SecondsToTicks(0.9), ReleaseThrownGrenade, item);
        SpendAmmoFor(player, WeaponKind::Grenade);
    }
    if (LacksAmmoFor(player, WeaponKind::Grenade)) SelectFallbackWeapon(player);
}

std::vector<Project*> PacksLaidBy(const Player& player) {
    static constinit TypeName kPack{"ExpPack2"};
    std::vector<Project*> packs;
    ForEachActiveProject([&](Project& project) {
        // IsProjectile leaves out things of the same type that were not thrown.
        if (project.Owner == &player && kPack.Matches(project) && IsProjectile(project)) {
            packs.push_back(&project);
        }
    });
    return packs;
}

// True while there is room for another.
bool PlaceExplosivePack(Player& player, Project& item) {
    const auto laid = std::ssize(PacksLaidBy(player));
    if (laid >= kMostPacks || LacksAmmoFor(player, WeaponKind::Detonator)) return false;
    PlayFX("SOUNDS\\FX\\wdythrow.wav", BodyOf(player), 0.7f, 0.4f);
    AddTimedEvent(gPacketCounter + SecondsToTicks(0.4), ReleaseExplosivePack, item);
    SpendAmmoFor(player, WeaponKind::Detonator);
    // The new pack is not in the count yet, as it appears only 0.4 seconds later. With three
    // already laid this places the fourth and returns false.
    return laid + 1 < kMostPacks;
}

void UseDetonator(Player& player, Project& item) {
    if (player.WeaponState == WeaponState::Ready) {
        // The fallback for a detonator in the Ready state is the detonator itself: selecting it
        // again starts the arming, and once Engaged the next press sets off the packs.
        if (!PlaceExplosivePack(player, item)) SelectFallbackWeapon(player);
        return;
    }
    PlayFX("SOUNDS\\FX\\wdyfire.wav", BodyOf(player), 0.7f, 0.4f);
    // All packs go off together after half a second, each by its own event.
    for (Project* pack : PacksLaidBy(player)) {
        AddTimedEvent(gPacketCounter + SecondsToTicks(0.5), DetonateExplosivePack, *pack);
    }
}

bool MayFire(const Player& player) {
    // No shot while swimming, nor while a weapon is being changed, armed or zoomed.
    return player.Buttons.Has(Button::Fire) && !IsSwimState(player.Lower.CurState) &&
           (player.WeaponState == WeaponState::Ready || player.WeaponState == WeaponState::Engaged);
}

} // namespace

void FireHandWeapon(Player& player) {
    Project* item = HeldItem(player);
    // Also the way the flame sound ends: every tick without a shot stops it.
    if (!item || !MayFire(player)) return StopFlameSound(player);

    const WeaponKind kind = WeaponKindOf(*item);
    if (kind == WeaponKind::Knife) return Stab(player, *item);
    if (kind == WeaponKind::Grenade) return ThrowGrenade(player, *item);
    if (kind == WeaponKind::Detonator) return UseDetonator(player, *item);
    for (const Firearm& firearm : kFirearms) {
        if (firearm.Kind == kind) return PullTrigger(player, *item, firearm);
    }
}

void StopFlameSound(Player& player) { StopFX(kFlameSound, BodyOf(player)); }
