// What the computer players of all levels need.
#pragma once

#include "sample_data/kit/tree.h"

namespace sample {

struct LevelPlan;

// aiinfo.dat, the scripts that make each type fight, and the probe with which they look for a clear shot.
void AddAITypes(Tree& tree);
// Has the game's own builder make the AI map of each single-player level in the tree that has just been written.
void MakeAIMaps(std::span<const LevelPlan> plans);

} // namespace sample
