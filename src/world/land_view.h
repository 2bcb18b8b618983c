// The part of the landscape that lies within the view distance of the camera.
#pragma once

#include "world/project.h"

// Makes `view` the project that draws the landscape's faces in view.
void InitLandView(Project& view, const Project& landscape);

float GetViewDistance();
// Returns the previous distance.
float SetViewDistance(float distance);
// A share of the level's own view distance, by the detail byte of the options.
void SetViewDistanceByDetail(int detailLevel);

// The next AddAllLandFaces starts afresh from the face under the camera.
void ResetViewFaces();
// Brings the land view up to date; due before every frame.
void AddAllLandFaces();
