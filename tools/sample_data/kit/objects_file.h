// The writer of objects.dat.
#pragma once

#include "base/bytes.h"
#include "sample_data/kit/tree.h"

namespace sample {

Bytes ObjectsFile(const std::vector<Named<Model>>& models);

} // namespace sample
