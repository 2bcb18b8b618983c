// The AI map: a grid over the landscape with one bit for each cell, set where an actor may walk.
#pragma once

#include "script/ai/ai.h"

constexpr int kAIMapSize = 2048;
// Of 255 for level ground: slopes of 29 degrees and more are too steep.
constexpr int kAIMapThreshold = 224;

// Loads "<cacheName>.raw"; without that file every cell is free. Only the first call does anything.
void SetupAIMap(std::string_view cacheName, int width = kAIMapSize, int height = kAIMapSize,
                int threshold = kAIMapThreshold);
// Returns when the level has its map. Otherwise it builds the map, writes it and ends the program.
void MakeAIMap();

MapCell WorldToAIMap(Vec3 position);
// Without a height.
Vec3 AIMapToWorld(MapCell cell);
CostClass GetAIMapCell(MapCell cell);
// Changes whenever the map does, which is never during play.
int AIMapVersion();
