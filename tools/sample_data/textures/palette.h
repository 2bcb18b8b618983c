// One palette of 256 colours for all textures, and the 8-bit BMP files that use it.
#pragma once

#include "sample_data/kit/tree.h"

namespace sample {

// Entry 0 is black, the colour key: only black and clear pixels get it.
class Palette {
public:
    explicit Palette(const std::vector<Named<Picture>>& textures);

    // For one of the pictures that the palette was made from.
    Bytes BmpFile(const Picture& picture) const;

private:
    std::vector<Rgb> Colours;
    std::vector<uint8_t> EntryOfCell;
};

} // namespace sample
