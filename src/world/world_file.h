// World.DAT, the list of what is placed in a level, and the start points that it gives.
#pragma once

#include "base/vec3.h"

#include <span>
#include <string_view>

// Reads the text and writes its binary copy beside it; without the text, reads the copy.
void LoadWorld(std::string_view path);

constexpr size_t kMaxRespawnPositions = 48;
// The single player's start point counts for team A.
std::span<const Vec3> RespawnPositions(bool teamB);
void AddRespawnPos(bool teamB, Vec3 position);
