/*
 * Keeps one detail texture and its scale for each slot, to be looked up by slot number when faces
 * are drawn. A slot that was never set has a null texture.
 */
#include "platform/render/detail_textures.h"

#include "base/fatal.h"
#include "platform/render/direct3d/device.h"
#include "platform/render/direct3d/textures.h"
#include "platform/render/render_funcs.h"

#include <utility>

namespace {

std::array<DetailTexture, kDetailSlots> gSlots;

} // namespace

void SetNoiceTexture(std::string_view name, int slot, float scale, int levels) {
    if (!RenderFuncs.CreateTextureFunc) FatalError("SetNoiceTexture() CreateTextureFunc == NULL");
    if (slot < 0 || slot >= kDetailSlots) {
        FatalError("Invalid noice texture inx (inx==%d, max inx is %d) in SetNoiceTexture()", slot, kDetailSlots - 1);
    }
    // The hints are global and are read by the texture's creation, so they are swapped in just for
    // that call and put back before the result is checked.
    const TextureHints usual = std::exchange(NewTextureHints, {levels, D3D.SinglePassMultitexture ? 1 : 0});
    gSlots[slot] = {RenderFuncs.CreateTextureFunc(name, false), scale};
    NewTextureHints = usual;
    if (!gSlots[slot].Texture) {
        FatalError("Invalid noice texture, file not found! (inx==%d, max inx is %d) in SetNoiceTexture()", slot,
                   kDetailSlots - 1);
    }
}

// The slot must be from 0 to 7.
const DetailTexture& GetNoiceTexture(int slot) { return gSlots[slot]; }
