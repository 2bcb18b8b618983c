// What comes before play: the mission's text pages, then a flight past its points of interest.
#pragma once

// Runs its own frames, with time frozen, until the player has seen enough.
void DoBriefing();
// True during the fly-through.
bool IsBriefingRunning();
