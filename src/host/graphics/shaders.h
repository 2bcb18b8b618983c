// The raster device's OpenGL programs: one for each combination of features that is drawn with.
#pragma once

#include "base/flags.h"

#include <cstdint>

namespace host {

enum class ShaderFeature : uint8_t {
    BaseTexture = 0x1,
    BaseAlpha = 0x2,
    KeyByMark = 0x4,  // the texture's alpha marks the key colour
    KeyByBlack = 0x8, // the texture has an alpha channel of its own
    DetailTexture = 0x10,
    AlphaTest = 0x20,
};
using ShaderFeatures = Flags<ShaderFeature>;

enum VertexAttribute { kPositionAttribute, kColourAttribute, kTexCoordsAttribute };
enum TextureUnit { kBaseUnit, kDetailUnit };

// Compiles the program at its first use.
void UseShader(ShaderFeatures features, int targetWidth, int targetHeight, uint8_t alphaReference);

} // namespace host
