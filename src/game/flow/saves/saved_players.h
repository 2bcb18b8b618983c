// The section of a saved game that holds the actors.
#pragma once

#include "actors/player.h"
#include "base/bytes.h"

// The living, the vehicles, and those of the dead that a script still watches.
bool IsSavedPlayer(const Player& player);

void SaveAllPlayers(ByteWriter& out);
// Builds each actor anew and moves its parts to the indices that they had.
void LoadAllPlayers(ByteReader& in);
// Fatal unless every player owns its parts and its hand.
void CheckLoadedPlayers();
