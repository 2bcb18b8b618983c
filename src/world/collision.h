// The collision pass of a tick: which projects touch, and what that does to them.
#pragma once

#include "world/project.h"

// A statistic: the hit callbacks that contacts have called since the tick last cleared it.
extern int gContactCount;

// Sorts the active projects into the grid's cells and clears what they touched in the last tick.
void BuildCollisionGrid();
// Tests the projects against each other and against the land, then pushes them out of what they have entered.
void CollideProjects();
