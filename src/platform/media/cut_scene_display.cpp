/*
 * Holds the DirectDraw objects of the cut-scene player in file-wide pointers, which stay null
 * until initialization fills them. A frame is decoded into lpDDS, copied to its place on lpDDS2,
 * overlaid there with the subtitle's glyphs from lpDDF, and then copied whole to the screen,
 * lpDDSP. Locking, clearing and presenting use these pointers unchecked, so they need a successful
 * InitCutSceneDirectDraw first. Release copes with a start that stopped halfway.
 */
#include "platform/media/cut_scene_display.h"

#include "base/text.h"
#include "platform/media/cut_scene_font.h"
#include "platform/media/subtitles.h"
#include "platform/render/error_texts.h"
#include "platform/render/retry.h"

#include <cstdio>

using namespace host;

namespace {

constexpr Rect kScreen{0, 0, kCutSceneWidth, kCutSceneHeight};
constexpr int kDisplayBpp = 16;
// Entries 0 to 9 and 246 to 255 belong to the system, which leaves a video 236 colours of its own.
constexpr int kFirstFreeColour = 10, kLastFreeColour = 245;

DirectDraw* lpDD;
DirectDraw* lpDD4;
Surface* lpDDS;  // the decoded frame
Surface* lpDDS2; // the frame with its subtitle
Surface* lpDDSP; // the screen
Surface* lpDDF;  // the font
Palette* lpDDP;
PaletteEntries Entries;

// The result is kept outside the lambda so that the caller can report the error of the last
// attempt, not merely that the attempts failed.
Result TakeDisplay() {
    Result result = DD_OK;
    Retry([&] {
        result = lpDD4->SetCooperativeLevel(CooperativeLevel::ExclusiveFullScreen);
        return result == DD_OK;
    });
    return result;
}

// Video memory is tried first and system memory is the fallback. The number serves the printed
// messages and nothing else.
Result CreateOffscreenSurface(int number, Surface*& surface) {
    const auto create = [&](SurfaceCap memory) {
        return lpDD4->CreateSurface({DDSCAPS_OFFSCREENPLAIN | memory, kCutSceneWidth, kCutSceneHeight}, surface);
    };
    if (create(DDSCAPS_VIDEOMEMORY) == DD_OK) return DD_OK;
    std::printf("%d Videomemory doesn't work, try systemmemory!\n", number);
    const Result result = create(DDSCAPS_SYSTEMMEMORY);
    if (result != DD_OK) std::printf("%d Systemmemory doesn't work\n", number);
    return result;
}

void InitCutScenePalette() {
    Entries = GetSystemPaletteEntries();
    for (int i = 0; i < kPaletteSize; ++i) {
        // Entry 9 gets 0 and entry 10 PC_NOCOLLAPSE, which asks Windows to give the colour a slot
        // of its own instead of matching it to an existing one.
        Entries[i].Flags = i >= kFirstFreeColour && i <= kLastFreeColour ? PC_NOCOLLAPSE : 0;
    }
}

// An object that someone else still holds is reported and kept.
template <typename Object>
void Release(Object*& object, const char* name) {
    // Release returns the number of references left. A null pointer counts as 0, so releasing
    // twice, or after a partial start, does nothing.
    const int remaining = object ? object->Release() : 0;
    if (remaining == 0) {
        object = nullptr;
    } else {
        CheckDirectDraw(static_cast<Result>(remaining), Format("Release %s=%d\n", name, remaining).c_str());
    }
}

void ColorFillSurface(Surface& surface, const char* name) {
    CheckDirectDraw(surface.BltColorFill(0));
    std::printf("cleaning %s\n", name);
}

void DrawCutSceneText(std::string_view text) {
    for (const PlacedGlyph& glyph : LayOutSubtitle(text)) {
        const Rect to{glyph.X, glyph.Y, glyph.X + kCutFontCell, glyph.Y + kCutFontCell};
        const Result result = lpDDS2->Blt(to, *lpDDF, CutFontCellOf(glyph.Character), true);
        // The complaint is formatted after a failure, not passed along in advance, because this
        // runs for every glyph of every frame.
        if (result != DD_OK) CheckDirectDraw(result, Format("Blitting a char=%c\n", glyph.Character).c_str());
    }
}

} // namespace

bool CheckDirectDraw(Result result, const char* complaint) {
    if (result == DD_OK) return true;
    // The flush gets the message out even if the program dies soon after.
    std::printf("%sError msg: %s\n", complaint, DirectDrawErrorText(result).c_str());
    std::fflush(stdout);
    return false;
}

bool InitCutSceneDirectDraw() {
    // Each step uses what earlier ones made, and the first failure stops the chain. Pointers that
    // were not reached stay as they were, for ReleaseCutSceneDirectDraw to sort out.
    const bool made =
        CheckDirectDraw(DirectDrawCreate(nullptr, lpDD), "Direct Draw Create (lpDD)\n") &&
        CheckDirectDraw(lpDD->QueryDirectDraw4(lpDD4), "This app requires Directx 6 Couldn't get a lpDD4") &&
        CheckDirectDraw(TakeDisplay(), "Set Cooperative level for Direct Draw Instance (lpDD4)\n") &&
        CheckDirectDraw(lpDD4->SetDisplayMode(kCutSceneWidth, kCutSceneHeight, kDisplayBpp), "Set up Display Mode\n") &&
        CheckDirectDraw(CreateOffscreenSurface(1, lpDDS2), "Creating offscreen surf 2\n") &&
        CheckDirectDraw(CreateOffscreenSurface(2, lpDDS), "Creating offscreen surf\n") &&
        CheckDirectDraw(lpDD4->CreateSurface({DDSCAPS_PRIMARYSURFACE}, lpDDSP), "Creating Primary Screen Surf\n") &&
        CheckDirectDraw(lpDD4->CreatePalette(Entries, lpDDP), "Creating Palette\n");
    if (!made) return false;
    InitCutScenePalette();
    CheckDirectDraw(lpDDSP->SetPalette(lpDDP), "Set Palette to primary surface\n");
    // The font is converted to the screen's pixel format, so the primary surface must exist by
    // now.
    lpDDF = LoadCutSceneFont("cutfont.tga", *lpDD4, lpDDSP->GetSurfaceDesc().Format);
    return lpDDF != nullptr;
}

// Palette, font and surfaces go before the DirectDraw object that created them. The display mode
// and the normal cooperative level are restored while lpDD4 still exists, and lpDD, from which it
// was queried, goes last.
void ReleaseCutSceneDirectDraw() {
    Release(lpDDP, "Palette (lpDDP)");
    Release(lpDDF, "Font Surface (lpDDF)");
    Release(lpDDS, "Offscreen Surface (lpDDS)");
    Release(lpDDS2, "Offscreen Surface 2 (lpDDS2)");
    Release(lpDDSP, "Primary Surface (lpDDSP)");
    if (lpDD4) {
        lpDD4->RestoreDisplayMode();
        lpDD4->SetCooperativeLevel(CooperativeLevel::Normal);
    }
    Release(lpDD4, "Direct Draw (lpDD4)");
    Release(lpDD, "Direct Draw (lpDD)");
}

void ClearCutSceneSurfaces() {
    ColorFillSurface(*lpDDS, "lpDDS");
    ColorFillSurface(*lpDDS2, "lpDDS2");
    ColorFillSurface(*lpDDSP, "lpDDSP");
}

void SetCutScenePalette(std::span<const Rgb, kPaletteSize> colours) {
    for (int i = kFirstFreeColour; i <= kLastFreeColour; ++i) {
        // The flags set by InitCutScenePalette are carried over, since the video supplies nothing
        // but red, green and blue.
        Entries[i] = {colours[i].Red, colours[i].Green, colours[i].Blue, Entries[i].Flags};
    }
    lpDDP->SetEntries(Entries);
}

bool LockCutSceneFrame(PixelView& pixels) {
    // A lost surface is restored and locked once more. If that fails too, the caller gets false
    // and must neither draw nor unlock.
    return lpDDS->Lock(pixels) == DD_OK || (lpDDS->Restore() == DD_OK && lpDDS->Lock(pixels) == DD_OK);
}

void UnlockCutSceneFrame() { lpDDS->Unlock(); }

void PresentCutSceneFrame(const Rect& place, std::string_view subtitle) {
    // A video that does not reach down to the subtitles would leave the old ones standing under the new.
    if (place.Width() < kCutSceneWidth || place.Height() < kCutSceneHeight) lpDDS2->BltColorFill(0);
    // The source has the size of the place, so nothing is stretched: a place from 160,140 to
    // 480,340 takes 0,0 to 320,200 of the decoded frame.
    const Rect frame{0, 0, place.Width(), place.Height()};
    if (const Result result = lpDDS2->Blt(place, *lpDDS, frame); result != DD_OK) {
        std::printf("Blitting lpDDS (Buff1) to LpDDS2 (buff2) %d,%d,%d,%d   ->  %d,%d,%d,%d\n", place.Left, place.Top,
                    place.Right, place.Bottom, frame.Left, frame.Top, frame.Right, frame.Bottom);
        CheckDirectDraw(result);
    }
    DrawCutSceneText(subtitle);
    // Picture and text reach the screen in one copy, so the subtitle does not flicker over a bare
    // frame.
    CheckDirectDraw(lpDDSP->Blt(kScreen, *lpDDS2, kScreen), "Blitting lpDDS2 (Buff2) to LpDDSP (Screen)\n");
}
