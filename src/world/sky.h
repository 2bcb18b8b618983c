// The disc of the sun or the moon.
#pragma once

#include <string_view>

// Its index in Pro; kNoProject while there is none.
extern int gSky;

// Asks for the disc with this texture. A `flare` other than 0 gives it the sun's lens flare.
void SetPlanet(std::string_view texture, int flare);
// Makes the disc if it was asked for.
void InitSky();
// Keeps it at the edge of the view, in the direction of the light.
void UpdateSky();
