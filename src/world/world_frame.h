// The start of a level's world, and the order of the work for one drawn frame.
#pragma once

// The random table, the camera project and the main script.
void ResetWorld();
// Puts the camera at the origin and the light in its usual place.
void ResetCamera();

// Draws one frame and updates the sound. Does nothing while no frame can be drawn.
void UpdateWorldFrame();
