// Collision of moving projects with the land and the water.
#pragma once

// The second half of CollideProjects. Also keeps each project's LandFace and shadow up to date.
void DetectCollisions();
