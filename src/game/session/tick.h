// The lockstep tick. The world moves only when the lobby has sent every player's input for a tick and the permission
// to run it, so all machines of a session compute the same.
#pragma once

#include "game/session/protocol.h"
#include "world/upcalls.h"

// Runs once a tick, between the projects' steps and the players' control routines.
using TickHookFunc = void (*)();
extern TickHookFunc TickHook;
// The game's hook: getting into vehicles, sunk vehicles, and the computer players.
void WorldTickCallback();

// Runs the ticks that have been permitted, or catches up. With nothing to do it waits a moment for the lobby.
void RunTicks(TickHookFunc hook);
// Runs one tick if a record is waiting. True while more records wait.
bool RunTick();
void RunPendingTicks();
// Reads the lobby's messages first.
int CountPendingTicks();
// The next RunTicks runs all waiting records but one.
void RequestCatchUp();

// False when the ring of waiting records is full.
[[nodiscard]] bool QueueTickInput(const TickInput& input);
void PermitTick();

// True during the collision pass and from the counter's step to the end of the tick.
extern bool InTick;
