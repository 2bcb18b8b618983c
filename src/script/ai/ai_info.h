// aiinfo.dat: the health, armour and fire delay of each type.
#pragma once

#include <string_view>

struct AI;
struct Player;

// Reads the table on the first call.
void LoadAIInfo();
// Changes nothing when the table has no entry of that name.
void ApplyAIInfo(std::string_view typeName, AI* ai, Player& player);
