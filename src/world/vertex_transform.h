// The camera pass's work on each vertex.
#pragma once

#include "world/project.h"

// Gives the displayed object's vertices their place in camera space and their light, from the P parts of the
// project's position and axes.
void ProjectToCameraSpace(Project& project);
