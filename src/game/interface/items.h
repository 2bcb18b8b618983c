// What actors carry. A hand is a project whose children are the held items; the first is the one in use.
#pragma once

#include "actors/player.h"

#include <optional>
#include <string_view>

// A second item of a type already held is used up.
void AddPlayerItem(Player& player, Project& item);
void AddPlayerItemByIndex(int playerIndex, Project& item);

// Lay the selected item on the ground and return its project index, or kNoProject. `flag` must be 0.
int PlayerRemoveItem(Player* player, int flag);
int RemoveItem(int playerIndex, int flag);

// Raises "UseItem" on everything in reach in front of the user, then "ItemActivated" on the item.
void UseActiveItem(Project* item, int userIndex);
void DropNamedItem(std::string_view name, Project* holder);

// The project index of the first held item of that type, or 0.
int PlayerHasItem(int playerIndex, std::string_view name);
int PlayerRecordHasItem(const Player& player, std::string_view name);

// Makes the hand's child of that number the one in use.
void SelectHandChild(Project& hand, int child);
void ClearItemMotion(Project& item);

// Only items with an icon can be selected. Scripts hand the icons out.
void SetItemTextureNr(int dataindex, int icon);
std::optional<int> ItemIcon(const Project& item);

// The held item that ActiveItem counts to, or none.
Project* SelectedItemOf(const Player& player);
// The same, closing the selection when the hand has nothing to select; the second whenever nothing is selected.
Project* FindSelectedItem(Player& player);
Project* GetActiveItem(Player& player);
void NextActiveItem(Player& player);
inline bool IsItemSelecting(const Player& player) { return player.SelectOpen; }
