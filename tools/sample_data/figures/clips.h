// The movements of the jointed figure.
#pragma once

#include "sample_data/figures/pose.h"

namespace sample {

// What a person does in the animation of that state; none for a state that only replays a part of another's.
Clip ClipOfState(int state, bool playerCharacter);

} // namespace sample
