// What all of the interface draws with. Layouts are in units of a 640 x 480 screen.
#pragma once

#include "platform/render/render_funcs.h"
#include "world/camera_pass.h"
#include "world/screen.h"

#include <string>

constexpr int kLayoutWidth = 640;
constexpr int kLayoutHeight = 480;

inline float ScaleX() { return static_cast<float>(ScreenWidth) / kLayoutWidth; }
inline float ScaleY() { return static_cast<float>(ScreenHeight) / kLayoutHeight; }
inline int ToScreenX(int x) { return x * ScreenWidth / kLayoutWidth; }
inline int ToScreenY(int y) { return y * ScreenHeight / kLayoutHeight; }
inline ScreenRect ToScreen(ScreenRect area) {
    return {ToScreenX(area.Left), ToScreenY(area.Top), ToScreenX(area.Right), ToScreenY(area.Bottom)};
}

// Multiplied into a picture.
struct Tint {
    float Red = 1, Green = 1, Blue = 1, Alpha = 1;
};

// Texts, icons and the gauge are drawn a shade short of opaque.
constexpr float kOverlayAlpha = 0.99f;

// A part of a picture, 0 to 1 across it.
struct TextureRect {
    float Left = 0, Top = 0, Right = 1, Bottom = 1;
};

constexpr TextureRect TexelRect(float left, float top, float width, float height, float sheetSize) {
    return {left / sheetSize, top / sheetSize, (left + width) / sheetSize, (top + height) / sheetSize};
}

// An upright quad; a caller that turns it replaces its corners.
Quad PictureQuad(ScreenRect area, TextureRect part = {}, Tint tint = {});
void DrawInterfaceQuad(TextureHandle texture, Quad quad);
inline void DrawPicture(TextureHandle texture, ScreenRect area, TextureRect part = {}, Tint tint = {}) {
    DrawInterfaceQuad(texture, PictureQuad(area, part, tint));
}

// Not every back end can let go of a picture.
void FreeInterfaceTexture(TextureHandle texture);

// A picture of the interface that is loaded when it is first drawn.
class LazyPicture {
public:
    constexpr LazyPicture(const char* name, bool forInterface = true) : Name(name), ForInterface(forInterface) {}

    // None when the file is missing.
    TextureHandle Get();
    TextureHandle GetOrDie(const char* message);
    void Release();

private:
    const char* Name;
    bool ForInterface;
    TextureHandle Handle = nullptr;
};

// A full-screen picture in two rows of three tiles, "<base>0.tga" to "<base>5.tga".
class TiledPicture {
public:
    // Lets go of the tiles of any other picture first. `tileSize` is in layout units.
    void Draw(const std::string& base, int tileSize);
    void Release();

private:
    std::string Base;
    std::array<TextureHandle, 6> Tiles{};
};
