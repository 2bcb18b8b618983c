// The links from one player to another that must go when the other is deleted: a target and a last attacker. Each
// is changed through one setter, so that a deletion finds those that point at the player without a walk.
#pragma once

#include "actors/player.h"

#include <vector>

void SetLookFor(Player& player, Player* target);
void SetLastAttacker(Player& player, Player* attacker);

// Those whose link points at the player, by their Counter: for listed ones the order of the list.
std::vector<Player*> PlayersLookingFor(const Player& target);
std::vector<Player*> PlayersAttackedBy(const Player& attacker);

// Its own links go, before its record is blanked or freed.
void DropPlayerLinks(Player& player);
