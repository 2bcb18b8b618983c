// The canopy that a script opens over a falling project.
#pragma once

#include "world/project.h"

// Shows the project as a canopy that unfolds (`on`) or collapses over the next second.
void OpenParachute(Project& canopy, bool on);
