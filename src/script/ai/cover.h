// The fixed objects of a level that a person can hide behind.
#pragma once

#include "script/ai/ai.h"

void SetCover(AI& ai, int proInx);
// Sets the AI's cover to the nearest object that is no nearer to its target and that no other AI has chosen.
void FindClosestCover(AI& ai);
// Searches a path to the far side of that object.
void TakeCover(AI& ai);
// The next search collects the objects anew.
void ForgetCoverObjects();
