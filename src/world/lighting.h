// The light of a level, and the point lights that projects carry.
#pragma once

#include "world/project.h"

struct ColourFactors {
    float Red = 1, Green = 1, Blue = 1;

    friend constexpr bool operator==(const ColourFactors&, const ColourFactors&) = default;
};

struct LightFloor {
    int Red = 10, Green = 10, Blue = 10;
};

extern ColourFactors AmbientColour;
// What a vertex gets that faces away from the light.
extern LightFloor MinLightColour;
// Toward the light. R: in the world; P: in camera axes, for this frame.
extern Vector LightDirection;

void SetLightMin(int red, int green, int blue);

// Switch a project's light on or off, and burn it into the static projects around it or out of them.
void LightProjectsAround(Project& light);
void UnlightProjectsAround(Project& light);
// This tick's share of its brightness, 0 to 1; always 1 for a steady light.
float FlickerOf(const Project& light);
// Adds the lights that are on to this frame's vertex colours of whatever moves. In white ambient light none shows.
void UpdateLightFade();

// What lights and faces fade by: 1 at the birth of a project with a lifetime, 0 from its end on.
float ShareOfLifeLeft(const Project& project);
