// The names under which the Glide library's functions are found.
#include "base/fatal.h"
#include "base/text.h"
#include "host/graphics/glide.h"
#include "host/graphics/hardware.h"

namespace host::glide {
namespace {

// Takes a function of any signature and keeps its address as a plain Entry, so that one table can
// hold them all. Entry says nothing of arguments or result, so a caller must cast it back to the
// function's real type before calling.
struct Export {
    template <typename Function>
    Export(std::string_view name, Function* function) : Name(name), Address(reinterpret_cast<Entry>(function)) {}

    // Views a string literal from the table, so it stays valid for the whole run.
    std::string_view Name;
    Entry Address;
};

// The game insists on finding these too, though it never calls them.
void NotOffered() { FatalError("This Glide call is not offered"); }

// The decoration is part of the name that is looked up: a leading underscore, and after the @ the
// bytes of arguments, as 8 for the two of grHints. Names in the second group yield an address too,
// so a check for missing functions passes, and the fatal error comes only when one is called.
const Export kExports[] = {
    {"_grHints@8", grHints},
    {"_grTexFilterMode@12", grTexFilterMode},
    {"_grTexClampMode@12", grTexClampMode},
    {"_grTexMipMapMode@12", grTexMipMapMode},
    {"_grTexTextureMemRequired@8", grTexTextureMemRequired},
    {"_grTexMinAddress@4", grTexMinAddress},
    {"_grTexMaxAddress@4", grTexMaxAddress},
    {"_grTexSource@16", grTexSource},
    {"_grTexDownloadMipMap@16", grTexDownloadMipMap},
    {"_grAlphaBlendFunction@16", grAlphaBlendFunction},
    {"_grChromakeyValue@4", grChromakeyValue},
    {"_grDepthMask@4", grDepthMask},
    {"_grColorMask@8", grColorMask},
    {"_grDepthBufferFunction@4", grDepthBufferFunction},
    {"_grFogMode@4", grFogMode},
    {"_grChromakeyMode@4", grChromakeyMode},
    {"_grTexCombineFunction@8", grTexCombineFunction},
    {"_grTexCombine@28", grTexCombine},
    {"_grBufferClear@12", grBufferClear},
    {"_grBufferSwap@4", grBufferSwap},
    {"_grGlideShutdown@0", grGlideShutdown},
    {"_grSstWinClose@0", grSstWinClose},
    {"_grGlideInit@0", grGlideInit},
    {"_grSstQueryHardware@4", grSstQueryHardware},
    {"_grSstQueryBoards@4", grSstQueryBoards},
    {"_grSstSelect@4", grSstSelect},
    {"_grSstWinOpen@28", grSstWinOpen},
    {"_grCullMode@4", grCullMode},
    {"_grDepthBufferMode@4", grDepthBufferMode},
    {"_grAlphaTestFunction@4", grAlphaTestFunction},
    {"_grLfbReadRegion@28", grLfbReadRegion},
    {"_guAlphaSource@4", guAlphaSource},
    {"_guColorCombineFunction@4", guColorCombineFunction},
    {"_guDrawTriangleWithClip@12", guDrawTriangleWithClip},

    {"_grTexDownloadMipMapLevel@32", NotOffered},
    {"_guTexGetMipMapInfo@4", NotOffered},
    {"_grFogColorValue@4", NotOffered},
    {"_grFogTable@4", NotOffered},
    {"_grSstControl@4", NotOffered},
    {"_grSstIsBusy@0", NotOffered},
    {"_grDrawPolygonVertexList@8", NotOffered},
    {"_gu3dfGetInfo@8", NotOffered},
    {"_gu3dfLoad@8", NotOffered},
    {"_guTexSource@4", NotOffered},
    {"_guTexDownloadMipMap@12", NotOffered},
    {"_guTexDownloadMipMapLevel@12", NotOffered},
    {"_guTexChangeAttributes@48", NotOffered},
    {"_guTexAllocateMemory@60", NotOffered},
    {"_guTexMemQueryAvail@4", NotOffered},
};

Entry GetProcAddress(std::string_view name) {
    for (const Export& entry : kExports) {
        // The match is exact, case and decoration included: "grHints" finds nothing. No name is
        // listed twice, so the order of the table does not matter.
        if (entry.Name == name) return entry.Address;
    }
    return nullptr;
}

} // namespace

const Library* LoadLibrary(std::string_view name) {
    // Static, so the pointer handed out stays valid and the caller has nothing to free.
    static constexpr Library kLibrary{GetProcAddress};
    // The installed flag is read on each call, so a change to Hardware() takes effect at the next
    // load.
    return Hardware().GlideInstalled && EqualsNoCase(name, "glide2x.dll") ? &kLibrary : nullptr;
}

} // namespace host::glide
