// The display as the cut-scene player holds it, through a DirectDraw object of its own.
#pragma once

#include "base/colour.h"
#include "host/graphics/direct_draw.h"

#include <string_view>

constexpr int kCutSceneWidth = 640, kCutSceneHeight = 480;

// Each failure is printed. After one, what has been made so far is still to be released.
bool InitCutSceneDirectDraw();
void ReleaseCutSceneDirectDraw();

void ClearCutSceneSurfaces();
// The system's twenty colours stay.
void SetCutScenePalette(std::span<const Rgb, host::kPaletteSize> colours);

// The surface that a frame is decoded into. False when it is lost for now.
bool LockCutSceneFrame(host::PixelView& pixels);
void UnlockCutSceneFrame();
// Shows that surface's top left corner at `place`, under the subtitle.
void PresentCutSceneFrame(const host::Rect& place, std::string_view subtitle);

// True for DD_OK. Any other result is printed after the complaint.
bool CheckDirectDraw(host::Result result, const char* complaint = "");
