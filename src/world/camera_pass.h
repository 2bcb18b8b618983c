// The first half of a frame: which projects are drawn, at what detail, and their lit vertices in camera space.
// There x runs along the camera's Right, y along its Up and z, the depth, along its Dof.
#pragma once

#include "world/project.h"

// The projects to draw this frame, linked through DisplayNext.
extern Project* DisplayList;

void CameraPass();

// A direction from world axes into the camera's.
[[nodiscard]] Vec3 RotateToCamera(Vec3 direction);
[[nodiscard]] Vec3 WorldToCamera(Vec3 point);

struct ScreenPoint {
    int X = 0, Y = 0;
};
// For a point in camera space with a positive depth.
ScreenPoint ProjectToScreen(Vec3 point);
