// What a level tells the player.
#pragma once

#include "game/interface/briefing/entries.h"

#include <vector>

namespace sample {

// A stop of the fly-through.
struct Shot {
    std::string Target; // a placed object or a computer player
    std::string Text;
    CameraStand Stand = {320, 0.5f, -0.35f}; // a yaw of 0 is south of the target, and a negative pitch above it
};

struct Story {
    std::string Title;
    std::string Orders;  // wraps by itself; "@" starts a new page
    std::string Opening; // from headquarters, as play begins
    std::vector<Shot> Shots;
};

} // namespace sample
