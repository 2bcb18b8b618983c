// The model of the held item that the player character sees before its own eyes.
#pragma once

#include "actors/player.h"

// What the renderers draw over the world as the local player's weapon, if anything.
Project* GetFirstPersonWeapon();

// Gives a new character's weapon holder the motions of all weapons.
void AddFirstPersonAnimations(Project& holder);
// Once a tick: replaces the model when the held item has changed, times the weapon states and animates the model.
void UpdateFirstPersonWeapon(Player& player);
