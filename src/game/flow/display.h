// The world as this machine's player sees it.
#pragma once

// What the picture's zoom is set back to whenever play starts.
constexpr float kNormalProjectionPlane = 260;

// Draws one frame.
void DisplayWorld();
// For a player that has appeared somewhere else: the view jumps there.
void MoveCameraToLocalPlayer();
