// What there is to pick up. A level places an item by its type's name:
//
//   hpacksml hpacklg   health                     bottle      health, carried until it is used
//   amopack            bullets                    key key2    carried; a lock's script answers "UseItem"
//   shells             grenades and rockets       gasmask ski carried
//   tube               gas and flame fuel         flagbase.1 the blue team's flag base, .2 the red team's
//   jacket1 jacket2    light and heavy armour     the ten weapons, each with some ammunition
#pragma once

#include "sample_data/kit/script_builder.h"
#include "sample_data/kit/tree.h"
#include "sample_data/weapon_types.h"

namespace sample {

void AddItemModels(Tree& tree);
// For the weapons too.
void AddItemScripts(Tree& tree);
// A weapon item's script for a level of its own: in a computer player's hand the weapon fires `guardRow`.
ScriptBuilder GuardsWeaponScript(std::string_view item, WeaponType guardRow);

} // namespace sample
