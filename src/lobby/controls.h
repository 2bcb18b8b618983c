// Turns this machine's keys and mouse into its player's input.
#pragma once

#include "game/session/protocol.h"
#include "host/shared_input.h"

// Once a tick. The arrow keys arrive as mouse motion.
PlayerInput ReadControls(const host::InputSample& sample = host::TakeInputSample());

// Two inputs that arrive for one tick: the later one, without losing the earlier one's aiming or button presses.
PlayerInput MergeInputs(const PlayerInput& earlier, const PlayerInput& later);
