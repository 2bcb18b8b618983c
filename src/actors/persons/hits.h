// The hit callbacks of the player character, of all other persons and of the four-legged animals.
#pragma once

#include "world/project.h"

bool CharacterHit(Project& body, Project* other, float force, const Vec3* point, const Vec3* normal);
bool NPCCharacterHit(Project& body, Project* other, float force, const Vec3* point, const Vec3* normal);
bool AnimalHit(Project& body, Project* other, float force, const Vec3* point, const Vec3* normal);
