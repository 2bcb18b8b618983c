// A computer player's part of a saved game.
#pragma once

#include "base/bytes.h"

struct Player;

// A point as the AI's files have it: in a record whose other fields are zero.
constexpr size_t kPointRecordSize = 40;
void WritePointRecord(ByteWriter& out, Vec3 point);
Vec3 ReadPointRecord(ByteReader& in);

void SaveAIPlayerInfo(const Player& player, ByteWriter& out);
// Gives an AI to a player that has its parts already. It takes over the record, which is in neither table.
void LoadAIPlayerInfo(Player& player, ByteReader& in);
