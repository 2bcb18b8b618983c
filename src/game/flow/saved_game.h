// Saving a single-player game, and loading one into the running level.
#pragma once

#include <string_view>

// False, with nothing written, while the player is dead or the level has ended.
bool SaveGame(std::string_view file);
// Returns the level of the saved game, which is loaded only when that level is the running one.
int LoadGame(std::string_view file);
