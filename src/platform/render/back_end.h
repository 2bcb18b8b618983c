// Starting and ending the back ends, and handing the display over to the menu or a cut scene.
#pragma once

#include <array>
#include <string_view>

// Direct3D. Set these and the screen mode before InitD3D.
extern bool D3DUseHW;
extern int VideoCard; // the DirectDraw driver's number, or -1 for the best
extern int MaxTextureWidth;
// 0 to 255. Only the software device's clear shows it.
extern std::array<float, 3> BackgroundColour;

bool InitD3D();
void RestoreD3D();

// Glide.
bool IsGlideSst96Board();
void Init3dfx();
void End3DFX();

// Gives the display back to the desktop.
void FreezeDirectDraw();
// False when the display cannot be had yet: the caller tries again.
bool UnfreezeDirectDraw();

// The names of the loaded Direct3D textures, so that the level's next start loads them up front.
void SaveTextureList(std::string_view path);
void LoadTextureList(std::string_view path);
