// The table through which the rest of the program draws. The one running back end fills it.
#pragma once

#include "world/mesh.h"

#include <array>
#include <string_view>

// A picture in screen space. Its corners follow each other along the edge; when the last repeats the third, it is
// a triangle.
struct Quad {
    std::array<int, 4> X{}, Y{};
    std::array<float, 4> U{}, V{};
    float Red = 1, Green = 1, Blue = 1, Alpha = 1;
    float Depth = 0;        // from the eye; not used for the interface
    bool ColourKey = false; // black texels are left out
};

// A white, upright quad with the whole picture on it: left-top, left-bottom, right-bottom, right-top.
constexpr Quad RectangleQuad(int left, int top, int right, int bottom) {
    return {.X = {left, left, right, right}, .Y = {top, bottom, bottom, top}, .U = {0, 0, 1, 1}, .V = {0, 1, 1, 0}};
}

// Codes for ScreenShotFunc. Glide knows only the first two.
enum class Thumbnail { None = 0, Small = 1, Quarter = 47, Half = 320 };

struct RenderSlots {
    void (*RenderFrameFunc)() = nullptr;
    // Draws nothing without a texture.
    void (*DrawQuadFunc)(TextureHandle texture, const Quad& quad) = nullptr;
    void (*FreeTextureFunc)(TextureHandle texture) = nullptr; // Direct3D only
    // The name counts up to its first "."; none for a picture that cannot be loaded.
    TextureHandle (*CreateTextureFunc)(std::string_view name, bool forInterface) = nullptr;
    void (*SuspendFunc)() = nullptr;
    void (*ResumeFunc)() = nullptr;
    void (*ScreenShotFunc)(std::string_view path, Thumbnail thumbnail) = nullptr;
    void (*LoadingFrameFunc)(float progress) = nullptr; // 0 to 1
};

extern RenderSlots RenderFuncs;

// While set, a frame shows nothing but the interface, on black.
extern bool InterfaceOnlyMode;
