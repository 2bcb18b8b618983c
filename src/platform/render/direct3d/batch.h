// The one batch through which all faces of a Direct3D frame go. It is drawn whenever a state must change.
#pragma once

#include "platform/render/direct3d/textures.h"
#include "world/project.h"

using BatchVertex = host::RasterVertex;

// The project's opacity applies when there is one.
void SubmitFace(Face& face, const Project* project);
void FlushBatch();

// Faces fade out towards this distance, as seen from above; with none they do not fade.
void SetFadeDistance(std::optional<float> viewDistance);
// While on, faces get the detail texture of their slot too. Flushes the batch.
void SetDetailPass(bool on);
// Flushes the batch when it changes.
void SetAdditive(bool on);

// Makes it the texture of the next draw. Faces bind theirs again afterwards.
void BindTexture(const D3DTexture& texture);
void ForgetCurrentTexture();
