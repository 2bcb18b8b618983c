// The textures that the renderers ask for by themselves, and the files that all textures become.
#pragma once

#include "sample_data/kit/tree.h"

namespace sample {

constexpr const char* kSnowTexture = "snoflake.tga";
constexpr const char* kRainTexture = "rain_drk.tga";
constexpr const char* kBubbleTexture = "wbubble.tga";

// Lens flares, the water's detail texture, and the pictures and the cloud of the weather.
void AddRendererContent(Tree& tree);

// Each texture as a TGA file, in the texture cache, and as an 8-bit twin with their common palette.
void AddTextureFiles(Tree& tree);

} // namespace sample
