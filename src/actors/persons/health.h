// The health and armour of the player character.
#pragma once

#include "actors/player.h"

// Heals or, with a negative amount, hurts.
void ChangeHealth(Player& player, int amount);
// The same for the human player with that index.
void ChangePlayerHealth(int index, int amount);
// Damage under the team rule, with the credit for a kill going to whoever owns `cause`.
void DamageCharacter(Player& victim, const Project* cause, int amount);
