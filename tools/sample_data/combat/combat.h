// What weapons fire, and what it looks like.
#pragma once

#include "sample_data/kit/tree.h"

namespace sample {

void AddWeaponTable(Tree& tree);
void AddProjectiles(Tree& tree);
// Smoke, flames, flashes, prints and blood. Only the gibs among them can collide.
void AddEffects(Tree& tree);

} // namespace sample
