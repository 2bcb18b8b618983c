// The gunfire that computer players can hear: where shots have ended, and who has just fired.
#pragma once

#include "script/ai/ai.h"

// Heard during the next pass over the AIs.
void RecordGunfire(Player& shooter, Vec3 position);
void ClearHeardGunfire();
void ForgetGunfireOf(const Player& player);

// Who has fired within the last second is gathered once for each pass, so that not every AI walks all players.
// An AI that fires during the pass is added as it does.
void GatherRecentShooters();
void NoteRecentShooter(Player& player);

// A shooter within the AI's hearing, or none.
Player* HeardGunfire(const AI& ai);
