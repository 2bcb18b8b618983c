// The mixer's lines and their controls as a program finds them. They never touch the system's own volume.
#pragma once

#include "host/audio/mixer.h"

namespace host {

struct MixerControl {
    bool IsVolume = true;
    bool Disabled = false;
    uint32_t Minimum = 0, Maximum = kFullLineVolume;
};

// The value of a volume control is the LineVolume of its line's component.
struct MixerLine {
    int Id;
    Line Component;
    bool IsSource = true;
    bool Active = true;
    std::vector<MixerControl> Controls = {{}};
};

struct MixerDestination {
    std::vector<MixerLine> Connections;
};

inline std::vector<MixerDestination> MixerDestinations = {{{{1, Line::WaveOut}, {2, Line::CompactDisc}}}};

} // namespace host
