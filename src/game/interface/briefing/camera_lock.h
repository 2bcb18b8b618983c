// A script's hold on the camera: it looks at one project for a while.
#pragma once

#include "game/interface/briefing/entries.h"

// A lone player cannot be hurt while it lasts.
void StartCameraLock(std::string_view name, int ticks, CameraStand stand);
bool IsCameraLocked();
// Once a frame, after the view has placed the camera.
void ApplyCameraLock();
// Also brings back the projection plane that the last lock replaced, unless that has been forgotten.
void CancelCameraLock();
void ForgetSavedProjectionPlane();
