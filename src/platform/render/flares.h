// Lens flares of lights and of the sun.
#pragma once

// Draws this frame's flares, then the players' name tags.
void DrawFlares();
