// The player character.
#pragma once

#include "actors/player.h"

enum RedPart {
    kRedBody,
    kRedLegs,
    kRedTorso,
    kRedHand,
    kRedLeftSki,
    kRedRightSki,
    kRedHolder, // pitches with the view and carries the next two
    kRedWeapon, // the first-person model of the active item
    kRedAim,    // the eye
    kRedShadow,
};

// How far the origin of the legs, between the soles, lies below that of the body.
constexpr float kRedLegsDrop = 15;
// On land, in multiples of gravity.
constexpr float kRedTraction = 0.25f;

void CreateRed(Player& player, ActorType type, Vec3 position);
void ControlRed(Player& player);
