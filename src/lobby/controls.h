// Turns this machine's keys and mouse into its player's input.
#pragma once

#include "game/session/protocol.h"
#include "host/shared_input.h"

class Controls {
public:
    // Once a tick.
    PlayerInput Next(const host::InputSample& sample = host::TakeInputSample());

private:
    int ArrowTicks = 0; // for how long an arrow key has been held
};

// Two inputs that arrive for one tick: the later one, without losing the earlier one's aiming or button presses.
PlayerInput MergeInputs(const PlayerInput& earlier, const PlayerInput& later);
