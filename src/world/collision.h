// The collision pass of a tick: which projects touch, and what that does to them.
#pragma once

#include "world/project.h"

// A statistic: the hit callbacks that contacts have called since the tick last cleared it.
extern int gContactCount;

// What the walk that fills the grid does besides.
enum class GridWalk {
    GridOnly,
    // Then UpdateProjectFlags for each project, once the grid has taken its class as it was, so that CollideProjects
    // need not walk them all again for it. Only when nothing changes a project between the two calls.
    RenewingClasses,
};

// Sorts the active projects into the grid's cells and clears what they touched in the last tick.
void BuildCollisionGrid(GridWalk walk = GridWalk::GridOnly);
// Renews every project's collision class, unless the grid has just done so; then tests the projects against each
// other and against the land, and pushes them out of what they have entered.
void CollideProjects();
