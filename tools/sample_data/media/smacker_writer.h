// Writes Smacker videos: blocks of 4 x 4 pixels that are kept, filled or given in full, and plain PCM sound.
#pragma once

#include "host/audio/media_file.h"
#include "sample_data/media/synth.h"

namespace sample {

// All frames have the same size, a multiple of 4 each way. A palette keeps the top 6 bits of each channel.
Bytes EncodeSmacker(std::span<const host::IndexedPicture> frames, int frameMilliseconds, const Samples& sound);

} // namespace sample
