/*
 * Keeps the table of hand weapons and their ammunition, and changes from one weapon to another.
 * Everything rests on the order of that table, because a kind is its row plus one. SelectWeapon
 * does the changing for both the next weapon and the fallback: it looks for the item among the
 * hand's children, checks the ammunition and starts a weapon state. The timed states begun here
 * are ended elsewhere, by comparing WeaponStateTick and WeaponStateTime with the packet counter.
 */
#include "actors/weapons/hand_weapons.h"

#include "actors/weapons/supplies.h"
#include "game/interface/bars.h"
#include "game/interface/items.h"
#include "world/object_database.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

// Pairs a counter in Player with the test for it. Both stay null for a weapon that needs no
// rounds, such as the knife.
struct Supply {
    int16_t Player::*Rounds = nullptr;
    bool (*Lacks)(const Player& player, int needed) = nullptr;
};
constexpr Supply kBullets{&Player::Bullets, LacksBullets};
constexpr Supply kHeavy{&Player::HeavyAmmo, LacksHeavyAmmo};
constexpr Supply kFuel{&Player::FuelAmmo, LacksFuelAmmo};

struct HandWeapon {
    TypeName Item;
    Supply Ammo;
    int RoundsPerShot = 0;
};

// By WeaponKind, from the knife on.
constinit HandWeapon kHandWeapons[kWeaponKindCount] = {
    {"knife"},
    {"gun", kBullets, 1},
    {"rifle1", kBullets, 2},
    {"SnipeGun", kBullets, 1},
    {"kpist", kBullets, 1},
    {"grenade", kHeavy, 1},
    {"Detonat", kHeavy, 2},
    {"Bazooka", kHeavy, 1},
    {"gasw", kFuel, 4},
    {"flamew", kFuel, 1},
};

// The kind must not be None, whose index would be -1.
const HandWeapon& WeaponOf(WeaponKind kind) { return kHandWeapons[static_cast<int>(kind) - 1]; }

// Goes round the kinds, which count from 1: with ten of them 3 is followed by 4, and 10 by 1.
WeaponKind KindAfter(WeaponKind kind) { return static_cast<WeaponKind>(static_cast<int>(kind) % kWeaponKindCount + 1); }

void StartTimedState(Player& player, WeaponState state) {
    player.WeaponState = state;
    player.WeaponStateTick = gPacketCounter;
    // A timed state lasts one second.
    player.WeaponStateTime = static_cast<float>(kTicksPerSecond);
}

// The last pack may have taken the last rounds.
bool CanArmDetonator(const Player& player) {
    // Selecting the detonator again will arm it only if it is held and not yet out.
    return HeldWeaponKind(player) == WeaponKind::Detonator && player.WeaponState != WeaponState::EnteringZoom &&
           player.WeaponState != WeaponState::Engaged;
}

// Acts only in the two settled states; during a change the request is dropped.
void ToggleZoom(Player& player) {
    if (player.WeaponState == WeaponState::Ready) {
        player.WeaponState = WeaponState::EnteringZoom;
    } else if (player.WeaponState == WeaponState::Engaged) {
        player.WeaponState = WeaponState::LeavingZoom;
    }
}

void ToggleDetonator(Player& player) {
    if (player.WeaponState == WeaponState::Ready) {
        // Arming ends in Engaged, with the detonator out. Switching leads back to Ready, with a
        // pack in hand.
        StartTimedState(player, WeaponState::Arming);
    } else if (player.WeaponState == WeaponState::Engaged) {
        StartTimedState(player, WeaponState::Switching);
    }
}

} // namespace

WeaponKind WeaponKindOf(const Project& item) {
    for (int i = 0; i < kWeaponKindCount; ++i) {
        if (kHandWeapons[i].Item.Matches(item)) return static_cast<WeaponKind>(i + 1);
    }
    return WeaponKind::None;
}

WeaponKind HeldWeaponKind(const Player& player) {
    const Project* item = HeldItem(player);
    return item ? WeaponKindOf(*item) : WeaponKind::None;
}

bool LacksAmmoFor(const Player& player, WeaponKind kind) {
    const HandWeapon& weapon = WeaponOf(kind);
    // A weapon without a supply lacks nothing, so the knife can be selected at any time.
    return weapon.Ammo.Lacks && weapon.Ammo.Lacks(player, weapon.RoundsPerShot);
}

void SpendAmmoFor(Player& player, WeaponKind kind) {
    const HandWeapon& weapon = WeaponOf(kind);
    if (weapon.Ammo.Rounds) SpendRounds(player.*weapon.Ammo.Rounds, weapon.RoundsPerShot);
}

bool IsDetonatorOut(const Player& player) {
    const WeaponState state = player.WeaponState;
    return state == WeaponState::EnteringZoom || state == WeaponState::Engaged || state == WeaponState::Arming;
}

// Returns false, with nothing changed, if the hands are empty, the weapon is not carried or its
// rounds are short. SelectNextWeapon relies on this to try one kind after another.
bool SelectWeapon(Player& player, WeaponKind kind) {
    if (!HeldItem(player)) return false;
    Project& hand = *Pro[player.Hand];
    const auto found = std::ranges::find(hand.Children, kind, [](const Project* item) { return WeaponKindOf(*item); });
    if (found == hand.Children.end()) return false;
    // A held detonator may still be armed without rounds, or packs already laid could not be set
    // off.
    if (LacksAmmoFor(player, kind) && !(kind == WeaponKind::Detonator && CanArmDetonator(player))) return false;

    // Noted before the selection rearranges the hand. Child 0 is the item already held, so
    // selecting it again toggles the sniper rifle's zoom or the detonator.
    const int child = static_cast<int>(found - hand.Children.begin());
    SelectHandChild(hand, child);
    TriggerWeaponBar(&hand);
    HideItemBar(player);

    if (child == 0 && kind == WeaponKind::SniperRifle) {
        ToggleZoom(player);
    } else if (child == 0 && kind == WeaponKind::Detonator) {
        ToggleDetonator(player);
    } else {
        StartTimedState(player, WeaponState::Switching);
    }
    return true;
}

void SelectNextWeapon(Player& player) {
    const WeaponKind held = HeldWeaponKind(player);
    if (held == WeaponKind::None) return;
    // Stops when it comes round to the held kind without selecting it, which would toggle a zoom
    // or a detonator.
    WeaponKind kind = KindAfter(held);
    while (kind != held && !SelectWeapon(player, kind)) kind = KindAfter(kind);
}

void SelectFallbackWeapon(Player& player) {
    // The knife needs no rounds, which makes it the last resort.
    SelectWeapon(player, CanArmDetonator(player) ? WeaponKind::Detonator : WeaponKind::Knife);
}
