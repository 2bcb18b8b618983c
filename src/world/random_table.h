// The table of random numbers, 0 to 32767, that every machine of a session holds alike.
#pragma once

// Fills the table from Rand and puts both cursors at its start.
void ResetRandomTable();

// For game logic: every machine must make the same draws.
int SyncRandom();
void ResetSyncRandom();
// For looks and sounds: it does not disturb SyncRandom.
int LocalRandom();
