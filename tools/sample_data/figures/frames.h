// Fills an animation file so that it fits the frame ranges by which the game reads it.
#pragma once

#include "actors/persons/animation_files.h"
#include "sample_data/kit/animation_file.h"
#include "sample_data/kit/tree.h"

#include <functional>

namespace sample {

// `frameAt` gives the animation in that slot at a time from 0 to 1, in the size in which it is to be seen.
void AddAnimationFile(Tree& tree, const ::AnimationFile& file,
                      const std::function<AnimationFrame(int slot, float time)>& frameAt);

AnimationFrame Moved(AnimationFrame frame, Vec3 offset);

} // namespace sample
