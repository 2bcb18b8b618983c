// The mission's clock and the player's shots and hits.
#pragma once

#include "actors/player.h"
#include "base/bytes.h"

void StartMissionClock();
void StopMissionClock();
void PauseMissionClock(bool pause);
// Seconds from the start to the last stop.
float GetMissionTime();

// Only what a human does in a single-player game counts.
void ResetHitCounters();
void CountShot(const Player* player);
void CountHit(const Project& shooter, const Project& target);
// A hit on whatever target.
void CountHitBy(const Player* player);
int GetHitCount();
// Percent.
int GetAccuracy();

// With the last score of every level.
void SaveMissionStats(ByteWriter& out);
void LoadMissionStats(ByteReader& in);
void SaveMissionTime(ByteWriter& out);
void LoadMissionTime(ByteReader& in);
