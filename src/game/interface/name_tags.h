// The names over the players of a network game.
#pragma once

// Needs quad depth on, so that what stands in front of a player hides the name too.
void DrawNameTags();
