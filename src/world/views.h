// The ways in which the camera follows a project. It moves once a frame, whatever the frame's time.
#pragma once

#include "world/project.h"

// In first person the camera sits at `offset` in the axes of `anchor`. `afterPlacing`, if any, may move the camera
// before it turns toward `followed`.
void UpdateView(Project& followed, const Project& anchor, Vec3 offset, void (*afterPlacing)());

void SetViewNormal();   // glides into the player
void ResetViewNormal(); // jumps there
void SetViewChaseFront();
void SetViewChaseBehind();
void SetViewFixedAngle();
void SetViewFlyBy();
void SetViewOrbit();

bool IsFirstPersonView();
// Forgets where the followed project has been.
void ResetViewHistory();

// Angles in radians; a yaw of 0 is behind. The distance is kept between 2 and 6 and counts in steps of 60 units.
void SetOrbitView(float pitch, float yaw, float distance);
// The rates are per second.
void MoveOrbitView(float pitchRate, float yawRate, float distanceRate);

// Turns the camera toward the project's position plus the offset.
void CameraLookAt(const Project& target, bool yawOnly, Vec3 offset = {});
// Takes the roll out of the camera.
void KeepCameraUpright();
