// What stands about in the levels and cannot be destroyed: "cottage", "barn", "tower", "wall", "pine", "oak",
// "boulder", "lamppost" and "rails". Each has its origin on the ground and its front toward -z.
#pragma once

#include "sample_data/kit/tree.h"

namespace sample {

constexpr float kWallLength = 160;  // along x
constexpr float kRailsLength = 160; // along x
// A light shines from its project's origin, so a lamp post has that at its top and is placed this high.
constexpr float kLampHeight = 70;

void AddScenery(Tree& tree);

} // namespace sample
