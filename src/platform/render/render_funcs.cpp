/*
 * Guards calls through the back end's table: while a slot is empty, a texture request returns null
 * and a frame is skipped.
 */
#include "platform/render/render_funcs.h"

#include "world/upcalls.h"

RenderSlots RenderFuncs;
bool InterfaceOnlyMode = false;

TextureHandle RequestTexture(std::string_view name, bool forInterface) {
    return RenderFuncs.CreateTextureFunc ? RenderFuncs.CreateTextureFunc(name, forInterface) : nullptr;
}

bool CanRenderFrame() { return RenderFuncs.RenderFrameFunc != nullptr; }

void RenderFrame() {
    if (CanRenderFrame()) RenderFuncs.RenderFrameFunc();
}
