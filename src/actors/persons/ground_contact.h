// What walking bodies do where they meet the ground or the water.
#pragma once

#include "actors/player.h"

// By the contacts of the last collision pass.
inline bool StandsOnFlatGround(const Project& body) { return body.ContactCount > 0 && body.ContactNormalSum.Y < -0.6f; }
// Lays the part along the land face under the body, heading where the body does.
void AlignToGroundFace(const Project& body, Project& part);

// Moves both of the player character's channels into, between and out of the swimming states.
void UpdateSwimState(Player& player, bool inWater);
void StopSwimSound(Project& body);
// The player character's contact with the landscape; `point` is relative to the body.
void CharacterTouchLand(Project& body, Vec3 point, float speed);

// Footsteps are silent until their two sound files are named.
void SetGroundSounds(std::string_view land, std::string_view objects);
void PlayFootstep(Project& body, const Player& player, bool onLand);

// A spreading ring on the water.
void SpawnRipple(Vec3 position, Vec3 velocity, float size);
