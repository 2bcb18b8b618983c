// The prints that feet leave on the ground.
#pragma once

#include "world/project.h"

#include <string_view>

void SpawnTrackPrint(Project& owner, Vec3 offset, std::string_view name, float spacingSq, float seconds);

// Tick callbacks: of a computer person's body, of the player character's, and of a tank's tracks.
void LeaveFootprints(Project& body);
void LeaveRedFootprints(Project& body);
void LeaveTankTrack(Project& track);
