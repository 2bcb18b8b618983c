// What weapons fire, and what it looks like.
#pragma once

#include "sample_data/kit/script_builder.h"
#include "sample_data/kit/tree.h"
#include "sample_data/weapon_types.h"

#include <optional>

namespace sample {

void AddWeaponTable(Tree& tree);
void AddProjectiles(Tree& tree);
// The damage of a row of the weapon table.
float WeaponDamage(WeaponType type);
// The script of a thrown weapon, which is its own entry of the weapon table. With a row for guards, one that a
// computer player throws does that row's damage.
ScriptBuilder ThrownScript(WeaponType type, std::optional<WeaponType> guardRow);
constexpr const char* kGrenadeName = "Grenade2";
// Smoke, flames, flashes, prints and blood. Only the gibs among them can collide.
void AddEffects(Tree& tree);

} // namespace sample
