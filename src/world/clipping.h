// The second half of a frame: the display list's faces cut at the near plane, projected and flagged for drawing.
#pragma once

// Cuts each listed project's faces at the near plane, projects them and hides those that turn their back, also setting
// the alpha of faces that fade with their project's lifetime. Afterwards each displayed object's DrawFaces are what
// the back end draws: those of them that are flagged Visible.
void ClipAndCullDisplayList();
// Undoes the frame's work once it is drawn.
void ResetDisplayList();
