// The sample data tree, and the areas of content that make it up.
#pragma once

#include "sample_data/kit/tree.h"

namespace sample {

// Writes the whole tree into the working directory. Saved games, scores and options there are left alone.
void WriteSampleTree();

} // namespace sample
