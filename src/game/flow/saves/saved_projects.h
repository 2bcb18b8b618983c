// The sections of a saved game that hold the projects which no player owns, and how they are bound.
#pragma once

#include "base/bytes.h"

// Also notes the type of every other project, so that each index means the same after a load.
void SaveProjects(ByteWriter& out);
// Into an emptied world. Rearranges Pro.
void LoadProjects(ByteReader& in);

// With the smoke of all projects. Loading is due after the players', whose parts can be mothers too.
void SaveAllBindings(ByteWriter& out);
void LoadAllBindings(ByteReader& in);
