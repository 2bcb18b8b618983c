// Tunes made by rule: four chords, a bass, a drum and a melody that wanders over them.
#pragma once

#include "sample_data/media/synth.h"

namespace sample {

// Each seed has its own key, tempo and melody. The tune can be repeated without a seam.
Samples ComposeTune(int seed, int bars);

} // namespace sample
