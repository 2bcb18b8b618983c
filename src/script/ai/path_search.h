// A* over the AI map, steering clear of the player that is nearest to the AI.
#pragma once

#include "script/ai/ai.h"

// Writes the first stretch of a path toward the goal even when it cannot be reached. True when the goal's cell is free.
bool FindPath(const AI& ai, MapCell start, MapCell goal, Path& path, int maxExpansions);
// Whether the rest of a path passes too close to that nearest player.
bool RouteBlocked(const AI& ai, std::span<const Waypoint> rest);
