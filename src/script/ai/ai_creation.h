// Making computer players: by the name of their type, from a level's file, and from its list of spawns.
#pragma once

#include "script/ai/ai.h"

// `name` is "type.extension", here and below. An unknown type is fatal.
ActorType ActorTypeOfAI(std::string_view name);
// The player stands on the route's first point and faces the second.
AI& CreateAI(std::string_view name, AIModes mode, float radius, const Route& route);
// A name that would not fit into a saved game is fatal.
void CheckAIName(std::string_view name);
// A guard.
void AddNewAI(std::string_view name, Vec3 position);
// Gives the body the script of the AI's type in place of its own.
void BindAIScript(Player& player, std::string_view name);

// Reads a level's AI.DAT, or its binary copy. A restart keeps the spawns that it has.
void AddAIFromFile(std::string_view path, bool withSpawns);
void AddSpawn(std::string_view name, AIModes mode, float radius, const Route& route);
// An alerted patrol for each spawn of that name.
void SpawnAIs(std::string_view name);
