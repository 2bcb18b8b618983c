// The screen mode and the distances of the projection, which the camera pass shares with the back ends.
#pragma once

struct ScreenRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

extern int ScreenWidth, ScreenHeight; // pixels
extern int ScreenBpp;
extern float HeightScale;  // 1 for 240 lines
extern float AspectFactor; // 1 for every 4:3 mode
extern ScreenRect ViewportRect;

// Also sets the aspect, and the viewport to the whole screen.
void SetScreenMode(int width, int height, int bpp);
void SetAspect(int width, int height);
void SetViewportRect(int left, int top, int right, int bottom);

extern float NearPlane;
extern float FarPlane;        // the landscape's view distance, as of this frame
extern float ProjectionPlane; // zooms the picture, and with it the distances at which details change

// In pixels.
inline float FocalLength() { return HeightScale * ProjectionPlane; }
