// The level that this process runs, and what its start, its restart and its end share.
#pragma once

#include <string>

// 1 to 12 are the campaign; -1 before a level is chosen.
extern int CurrentLevel;
constexpr int kLastCampaignLevel = 12;
constexpr int kFirstNetworkLevel = 128;
// "LEVEL<n>\<name>"
std::string LevelFile(const char* name);

// Any other value ends the level, an odd one as won.
constexpr int kLevelRunning = -1;
extern int EndGameStatus;
// From the level's end until play goes on.
extern bool EndScreensFlag;

// The interface then shows the score tables.
extern bool ScoreTableKeyHeld;

void LoadAllCacheFiles();
void SaveLevelCaches();

// Stands the level's vehicle markers on the land.
void SetVehicleGroundOffsets();
// Unless the game is one of capturing flags.
void RemoveFlagBases();
void CallPrepareWorld();
void GiveAllWeapons();

// Builds a single-player level again from its files, in this process.
void RestartLevel();
