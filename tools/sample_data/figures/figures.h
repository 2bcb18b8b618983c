// The sample's living things and what they carry.
#pragma once

#include "sample_data/figures/pose.h"
#include "sample_data/kit/tree.h"

namespace sample {

// The player character, all other persons, and the body and shadow that they share.
void AddPersons(Tree& tree);
// In one piece, and in the uniform that the game swaps for a team's.
Mesh PlayerCharacterMesh(const Pose& pose);
void AddAnimals(Tree& tree);
// The meshes and first-person animations of the ten weapons, and the sword, the skis and the gas mask.
void AddHandWeapons(Tree& tree);
void AddGear(Tree& tree);

} // namespace sample
