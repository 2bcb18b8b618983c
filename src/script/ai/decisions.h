// How a person or an animal chooses what to do next, and the timers that pace every AI.
#pragma once

#include "script/ai/ai.h"

// Sets the fire toggle, and the tick at which it flips.
void SetNextAIDecision(AI& ai, bool mayFire);

void SetAIActionTimer(AI& ai, double seconds);
bool AIActionTimerDone(const AI& ai);
// Has the next update choose a new action.
inline void Reconsider(AI& ai) { SetAIActionTimer(ai, 0); }
inline void SwitchMode(AI& ai, AIModes mode) {
    ai.Mode = mode;
    Reconsider(ai);
}

void ChooseAIAction(AI& ai);
// False when it had better seek cover.
bool CanEngageTarget(AI& ai);
