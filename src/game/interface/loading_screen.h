// The picture and the gauge that show while a level loads.
#pragma once

// Switching it off stores the number of steps taken, against which the next load of the level is measured.
void SetLoadProgressActive(bool on);
// One step; every pump of the window's messages counts as one.
void UpdateLoadProgress();

// Called by the back ends, with a progress from 0 to 1.
void DrawLoadingScreen(float progress);
