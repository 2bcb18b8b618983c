// The fine textures that are added to the landscape's own. A land face's flags choose the slot.
#pragma once

#include "world/mesh.h"

#include <string_view>

constexpr int kDetailSlots = 8;

struct DetailTexture {
    TextureHandle Texture = nullptr;
    float UvScale = 0;
};

void SetNoiceTexture(std::string_view name, int slot, float uvScale, int mipLevels);
const DetailTexture& GetNoiceTexture(int slot);
