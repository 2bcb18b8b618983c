// The second half of a frame: the display list's faces cut at the near plane, projected and flagged for drawing.
#pragma once

// Afterwards each displayed object's DrawFaces are what the back end draws: those of them that are flagged Visible.
void ClipToDisplayVolume();
// Also sets the alpha of faces that fade with their project's lifetime.
void CullBackFaces();
// The two above, one project at a time.
void ClipAndCullDisplayList();
// Undoes the frame's work once it is drawn.
void ResetDisplayList();
