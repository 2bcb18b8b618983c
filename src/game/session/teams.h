// Human players: their teams, start points, names and scores.
#pragma once

#include "actors/player.h"
#include "game/session/protocol.h"

struct StatusRow {
    std::string Name;
    uint16_t Score = 0;
    uint16_t Deaths = 0;
};
// By place in PlayersTable.
extern std::array<StatusRow, kMaxPlayers> StatusRows;

struct TeamCounters {
    uint16_t Score = 0;
    uint16_t Deaths = 0;
    uint16_t Points = 0; // given by the level's script
};
constexpr int kTeamA = 1, kTeamB = 0;
extern std::array<TeamCounters, 2> Teams;
inline int TeamOf(const Player& player) { return player.Team & 1; }

// Adds a human player, on the team asked for if there is room on it.
void AddRedPlayer(uint8_t team);
Vec3 GetSpawnPoint(int team);
void GiveStartItems(Player& player);

// Does nothing for a player that is not human.
void AddPlayerScore(const Player& player, int score, int deaths);
void SetPlayerStatus(const Player& player, std::string_view name, int score, int deaths);
void RemoveStatusRow(int index);

constexpr int kRowsPerMessage = 4;
constexpr size_t kStatusRowSize = 16;
constexpr size_t kPlayerStatusSize = 2 + kRowsPerMessage * kStatusRowSize;
// The newest player gets all rows, any other only the newest row.
void SendPlayerStatus(int to);
void ReceivePlayerStatus(ByteReader& in);
