// In respawn play nothing runs out: wrecked vehicles and taken items come back where the level put them.
#pragma once

#include "actors/player.h"
#include "base/bytes.h"

// Remembers where the level put an item.
void AddWorldItem(Project& item);
// 0 for the flag of team A, 1 for that of team B, -1 for any other project.
int FlagNumberOf(const Project& project);

// The DeleteFunc of the vehicles that come back.
void QueueVehicleRebirth(Player& vehicle);
// For an item that is picked up or freed.
void QueueWorldItemRebirth(const Project& item);
void ProcessDueRebirths();

constexpr size_t kRebirthsPerMessage = 20;
constexpr size_t kRebirthMessageSize = 1 + 4 * kRebirthsPerMessage;
void SendRebirths(int to);
void ReceiveRebirths(ByteReader& in);

// Replaces every item that lies about with a new one, in the level's order.
void RecreateAllItems();
