// The sample's living things and what they carry.
#pragma once

#include "sample_data/kit/tree.h"

namespace sample {

// The player character, all other persons, and the body and shadow that they share.
void AddPersons(Tree& tree);
void AddAnimals(Tree& tree);
// The meshes and first-person animations of the ten weapons, and the sword, the skis and the gas mask.
void AddHandWeapons(Tree& tree);
void AddGear(Tree& tree);

} // namespace sample
