// The ground of a level: one large mesh of opaque land faces, some with a translucent water face over them.
#pragma once

#include "world/project.h"

#include <string_view>

// Indices into Pro; kNoProject while there is none.
extern int gLandScape; // never drawn itself
extern int gLandView;  // holds the faces within the view distance
extern int gSea;       // the backdrop that follows the camera

inline bool IsLandscape(const Project& project) { return project.ProInx == gLandScape; }

// Does nothing once there is a landscape. An empty `seaName` means no sea.
void InitLandScape(std::string_view name, std::string_view seaName, float viewDistance, float waterOffset);
// Counts from the next InitLandScape on.
void SetWaveHeight(float height);
// Keeps the sea around the camera.
void UpdateSea();
// The landscape, the land view, the sea and the sky's disc are made once and never freed or saved.
bool IsLandOrSky(const Project& project);

// The landscape's nearest detail level; none without a landscape.
Object* LandMesh();
// Faces are stored and sent by number: -1 stands for none, and a number out of range gives none.
int LandFaceNumber(const Face* face);
Face* LandFaceByNumber(int number);

inline bool IsWaterFace(const Face& face) { return face.Alpha != 255; }
// False for none.
bool HasWaterFace(const Face* face);
