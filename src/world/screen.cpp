/*
 * Keeps the screen mode and projection values in globals; setting the mode also derives scale,
 * aspect and viewport.
 */
#include "world/screen.h"

int ScreenWidth = 0, ScreenHeight = 0;
int ScreenBpp = 16;
float HeightScale = 1;
float AspectFactor = 1;
ScreenRect ViewportRect;

float NearPlane = 5;
float FarPlane = 40000;
float ProjectionPlane = 240;

void SetScreenMode(int width, int height, int bpp) {
    constexpr double kBaseHeight = 240;
    ScreenWidth = width;
    ScreenHeight = height;
    ScreenBpp = bpp;
    HeightScale = static_cast<float>(height / kBaseHeight);
    SetAspect(width, height);
    SetViewportRect(0, 0, width, height);
}

// The width must not be zero. 1920 by 1080 gives 1080 * 4/3 / 1920 = 0.75.
void SetAspect(int width, int height) { AspectFactor = static_cast<float>(height * (4.0 / 3) / width); }

void SetViewportRect(int left, int top, int right, int bottom) { ViewportRect = {left, top, right, bottom}; }
