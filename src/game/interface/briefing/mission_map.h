// The level's map with its markers, and the mission objectives that it ticks off.
#pragma once

#include "base/bytes.h"

constexpr int kMaxObjectives = 10;
constexpr int kLevelsOwnMap = -1;

// Reads the level's MAPMTX.DAT and MAPOBJ.TXT.
void LoadMapInfo();
void UseMapNumber(int number);
void DrawMissionMap();

// `number` counts from 1; one out of range changes nothing.
void MarkObjectiveDone(int number, bool withEarlier);
// `index` counts from 0.
bool IsObjectiveDone(int index);
void ClearObjectivesDone();
void SaveObjectivesDone(ByteWriter& out);
void LoadObjectivesDone(ByteReader& in);
