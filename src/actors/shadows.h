// The flat shadows that the land collision keeps under moving projects.
#pragma once

#include "actors/player.h"

// Returns a new project of the named type, as the shadow of `caster`.
Project& AttachChildProject(std::string_view name, Project& caster);
// The shadow of the player's body, appended to its parts.
Project& AttachShadow(std::string_view name, Player& player);
