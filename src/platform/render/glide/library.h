// The Glide library is not linked but loaded, so that the game starts on machines without it.
#pragma once

#include "host/graphics/glide.h"

// Function pointers that stand in for linking. Each takes its type from the declaration in
// host::glide, so calls are checked as usual, while decltype alone makes no reference that the
// linker would have to resolve. A new function needs a member here and a fetch in LoadGlide;
// without the fetch its pointer stays null.
struct GlideEntryPoints {
    decltype(&host::glide::grHints) grHints;
    decltype(&host::glide::grTexFilterMode) grTexFilterMode;
    decltype(&host::glide::grTexClampMode) grTexClampMode;
    decltype(&host::glide::grTexMipMapMode) grTexMipMapMode;
    // Gives the bytes that a texture takes with its mipmaps, from which the texture cache works
    // out its addresses.
    decltype(&host::glide::grTexTextureMemRequired) grTexTextureMemRequired;
    decltype(&host::glide::grTexMinAddress) grTexMinAddress;
    decltype(&host::glide::grTexMaxAddress) grTexMaxAddress;
    decltype(&host::glide::grTexSource) grTexSource;
    decltype(&host::glide::grTexDownloadMipMap) grTexDownloadMipMap;
    decltype(&host::glide::grAlphaBlendFunction) grAlphaBlendFunction;
    decltype(&host::glide::grChromakeyValue) grChromakeyValue;
    decltype(&host::glide::grDepthMask) grDepthMask;
    decltype(&host::glide::grColorMask) grColorMask;
    decltype(&host::glide::grDepthBufferFunction) grDepthBufferFunction;
    decltype(&host::glide::grFogMode) grFogMode;
    decltype(&host::glide::grChromakeyMode) grChromakeyMode;
    decltype(&host::glide::grTexCombineFunction) grTexCombineFunction;
    decltype(&host::glide::grTexCombine) grTexCombine;
    decltype(&host::glide::grBufferClear) grBufferClear;
    decltype(&host::glide::grBufferSwap) grBufferSwap;
    decltype(&host::glide::grGlideShutdown) grGlideShutdown;
    decltype(&host::glide::grSstWinClose) grSstWinClose;
    decltype(&host::glide::grGlideInit) grGlideInit;
    decltype(&host::glide::grSstQueryHardware) grSstQueryHardware;
    decltype(&host::glide::grSstQueryBoards) grSstQueryBoards;
    decltype(&host::glide::grSstSelect) grSstSelect;
    decltype(&host::glide::grSstWinOpen) grSstWinOpen;
    decltype(&host::glide::grCullMode) grCullMode;
    decltype(&host::glide::grDepthBufferMode) grDepthBufferMode;
    decltype(&host::glide::grAlphaTestFunction) grAlphaTestFunction;
    decltype(&host::glide::grLfbReadRegion) grLfbReadRegion;
    decltype(&host::glide::guAlphaSource) guAlphaSource;
    decltype(&host::glide::guColorCombineFunction) guColorCombineFunction;
    // Clips in two dimensions, so corners may lie outside the screen.
    decltype(&host::glide::guDrawTriangleWithClip) guDrawTriangleWithClip;
};

// Filled by LoadGlide.
extern GlideEntryPoints Glide;

// Tells only whether the library can be loaded, without a fatal error if not. Its entry points are
// not looked at, so LoadGlide can still fail after a true.
bool IsGlideInstalled();
// Fatal when the library or any of its entry points is missing.
void LoadGlide();
