// A computer player's part of a saved game.
#pragma once

#include "base/bytes.h"

struct Player;

void SaveAIPlayerInfo(const Player& player, ByteWriter& out);
// Gives an AI to a player that has its parts already. It takes over the record, which is in neither table.
void LoadAIPlayerInfo(Player& player, ByteReader& in);
