// What the Direct3D back end draws: frames, screen quads, the loading screen and screenshots.
#pragma once

#include "platform/render/render_funcs.h"

void SetDefaultRenderStates();

void D3DRenderFrame();
void D3DLoadingFrame(float progress);
// Only while the face batch is empty.
void D3DDrawQuad(TextureHandle texture, const Quad& quad);
void D3DGrabScreen(std::string_view path, Thumbnail thumbnail);
