// Putting the options into effect.
#pragma once

// Chooses and starts the renderer, and sets the volumes. Once, at start-up.
void SetOptions();
// Sets the mixer's CD and wave lines.
void ApplyVolumeOptions();

// Around the in-game menu. A single-player game whose video options have changed goes on in a new process.
void RememberVideoOptions();
void RestartIfVideoChanged();
