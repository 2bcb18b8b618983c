// The fine textures that are added to the landscape's own. A land face's flags choose the slot.
#pragma once

#include "world/upcalls.h" // SetNoiceTexture

constexpr int kDetailSlots = 8;

struct DetailTexture {
    TextureHandle Texture = nullptr;
    float UvScale = 0;
};

const DetailTexture& GetNoiceTexture(int slot);
