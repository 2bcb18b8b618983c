// The landscape's water: which water face lies over which land face, and the waves.
#pragma once

#include "world/mesh.h"

// Builds the wave table, unless it is already for the current wave height.
void InitWaves();
// Marks the water faces of the landscape's mesh and pairs them with the land, from the level's cache if it can.
void InitWater(Object& mesh);

// Where a vertex of the landscape is in this tick: only those of open water move.
Vec3 WithWave(const Vertex& vertex);
