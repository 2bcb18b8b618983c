// What the Glide back end draws: frames, screen quads, the loading screen and screenshots.
#pragma once

#include "platform/render/render_funcs.h"

// Whether the back end runs and has its window. Without that nothing is drawn.
bool IsGlideWindowOpen();

void GlideRenderFrame();
void GlideLoadingFrame(float progress);
void GlideDrawQuad(TextureHandle texture, const Quad& quad);
void GlideScreenDump(std::string_view path, Thumbnail thumbnail);
