/*
 * Fires the weapon that a computer-driven person holds at its target, LookFor. Without a weapon or
 * a target no shot leaves, and FireHeldWeapon also asks the current state for leave before it
 * picks the kind of shot by the person's type. The state callbacks release grenades and gas at
 * moments set by the animation.
 */
#include "actors/persons/person_weapons.h"

#include "actors/persons/bodies.h"
#include "actors/persons/states.h"
#include "actors/weapons/projectiles.h"
#include "platform/media/sound.h"

// The tube lies on the shoulder with its Dof to the rear and a little askew.
static void FireBazookaShot(Player& player, Project& bazooka) {
    constexpr float kSkew = 0.1f;
    constexpr float kAimDrop = 25;
    Project& body = BodyOf(player);
    const Vec3 fromTarget = body.Position.R - WorldPositionOf(BodyOf(*player.LookFor));
    const float distance = Length(fromTarget);
    // The sine of the slope stands in for the angle. A target at equal height and a distance of
    // 250 gives 25 / 250 = 0.1. At distance 0 there is no direction to divide out.
    const float elevation = distance > 0 ? -(fromTarget.Y - kAimDrop) / distance : 0;

    // The tube is turned to the target just for the shot; the same turns are then undone in
    // reverse order, since rotations do not commute.
    FlipWeapon(bazooka, kPi);
    TurnAboutUp(bazooka, kSkew);
    RotateProject(bazooka, bazooka.Right.R, elevation);
    FireShell(player, body, bazooka, {1, 0, 8}, "Sounds\\FX\\WBaFire.WAV", 0.1f);
    RotateProject(bazooka, bazooka.Right.R, -elevation);
    TurnAboutUp(bazooka, -kSkew);
    FlipWeapon(bazooka, -kPi);
}

void FireHeldWeapon(Player& player) {
    Project* weapon = HeldItem(player);
    if (!weapon || !player.LookFor) return;
    if (!player.StateMachine[player.Lower.CurState].StateFlags.Has(StateFlag::Fires)) {
        player.LastShot = 0; // this pull does not count
        return;
    }
    switch (player.Type) {
    case ActorType::Vakt3: return FireBazookaShot(player, *weapon);
    case ActorType::Vakt4: return AIFireAtTarget(*player.LookFor, *weapon);
    default: return FireTurretGun(*player.LookFor, *weapon);
    }
}

void GrenadeThrowState(Player& player) {
    if (HeldItem(player)) ReleaseGrenade(player, BodyOf(player), ThrownKind::Grenade);
}

void GasGuardFireState(Player& player) {
    Project* weapon = HeldItem(player);
    if (!weapon || !player.LookFor) return;
    FireGas(player, BodyOf(player), *weapon, {0, 0, 10});
    PlayFX("Sounds\\FX\\WBaRel.WAV", BodyOf(player), 0.2f, 0.6f);
}

void FlipWeapon(Project& weapon, float angle) {
    RotateProject(weapon, weapon.Right.R, angle / 2);
    RotateProject(weapon, weapon.Right.R, angle / 2);
}
