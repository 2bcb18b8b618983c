// The row of weapons and the column of items that show for a few seconds after a change.
#pragma once

#include "actors/player.h"

// Only the local player's bars are ever shown.
void ShowItemBar(const Player& player);
// Also closes the player's item selection.
void HideItemBar(Player& player);
void DrawItemBar();

void TriggerWeaponBar(Project* hand);
// Triggers the weapon bar for the item's hand when it is one.
bool IsWeaponItem(const Project& item);
void DrawWeaponBar();
