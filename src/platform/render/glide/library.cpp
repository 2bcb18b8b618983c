/*
 * Loads glide2x.dll at run time and fills the table Glide with the addresses of its functions.
 * LoadGlide must have run before anything is called through the table, because its pointers start
 * out null. A missing library and a missing function end in the same fatal error, so code that can
 * do without Glide asks IsGlideInstalled first.
 */
#include "platform/render/glide/library.h"

#include "base/fatal.h"
#include "host/process.h"

using namespace host::glide;

GlideEntryPoints Glide;

namespace {

// A library without these is too old, although nothing here calls them.
constexpr std::string_view kOtherEntryPoints[] = {"_grTexDownloadMipMapLevel@32",
                                                  "_guTexGetMipMapInfo@4",
                                                  "_grFogColorValue@4",
                                                  "_grFogTable@4",
                                                  "_grSstControl@4",
                                                  "_grSstIsBusy@0",
                                                  "_grDrawPolygonVertexList@8",
                                                  "_gu3dfGetInfo@8",
                                                  "_gu3dfLoad@8",
                                                  "_guTexSource@4",
                                                  "_guTexDownloadMipMap@12",
                                                  "_guTexDownloadMipMapLevel@12",
                                                  "_guTexChangeAttributes@48",
                                                  "_guTexAllocateMemory@60",
                                                  "_guTexMemQueryAvail@4"};

const Library* OpenLibrary() {
    // Set before the library is loaded, so that Glide finds it when it starts and leaves out its
    // splash screen.
    host::SetEnvironment("FX_GLIDE_NO_SPLASH", "1");
    return LoadLibrary("glide2x.dll");
}

Entry Find(const Library* library, std::string_view name) {
    // A null library takes the same path as a missing name, so callers need not test what
    // OpenLibrary returned.
    const Entry entry = library ? library->GetProcAddress(name) : nullptr;
    if (!entry) FatalError("glide not found");
    return entry;
}

} // namespace

// The question is answered by really loading the library, and nothing here frees it afterwards.
bool IsGlideInstalled() { return OpenLibrary() != nullptr; }

void LoadGlide() {
    static bool loaded = false;
    if (loaded) return;
    const Library* library = OpenLibrary();
    // The function type is deduced from the table's member, so the cast always fits the
    // declaration. The name is only a string: the compiler cannot tell when it belongs to another
    // function.
    const auto fetch = [&]<typename Function>(Function*& function, std::string_view name) {
        function = reinterpret_cast<Function*>(Find(library, name));
    };
    // These are the decorated names of 32-bit stdcall functions. The number after the @ is the
    // size of the arguments in bytes, so @8 stands for two arguments of four bytes.
    fetch(Glide.grHints, "_grHints@8");
    fetch(Glide.grTexFilterMode, "_grTexFilterMode@12");
    fetch(Glide.grTexClampMode, "_grTexClampMode@12");
    fetch(Glide.grTexMipMapMode, "_grTexMipMapMode@12");
    fetch(Glide.grTexTextureMemRequired, "_grTexTextureMemRequired@8");
    fetch(Glide.grTexMinAddress, "_grTexMinAddress@4");
    fetch(Glide.grTexMaxAddress, "_grTexMaxAddress@4");
    fetch(Glide.grTexSource, "_grTexSource@16");
    fetch(Glide.grTexDownloadMipMap, "_grTexDownloadMipMap@16");
    fetch(Glide.grAlphaBlendFunction, "_grAlphaBlendFunction@16");
    fetch(Glide.grChromakeyValue, "_grChromakeyValue@4");
    fetch(Glide.grDepthMask, "_grDepthMask@4");
    fetch(Glide.grColorMask, "_grColorMask@8");
    fetch(Glide.grDepthBufferFunction, "_grDepthBufferFunction@4");
    fetch(Glide.grFogMode, "_grFogMode@4");
    fetch(Glide.grChromakeyMode, "_grChromakeyMode@4");
    fetch(Glide.grTexCombineFunction, "_grTexCombineFunction@8");
    fetch(Glide.grTexCombine, "_grTexCombine@28");
    fetch(Glide.grBufferClear, "_grBufferClear@12");
    fetch(Glide.grBufferSwap, "_grBufferSwap@4");
    fetch(Glide.grGlideShutdown, "_grGlideShutdown@0");
    fetch(Glide.grSstWinClose, "_grSstWinClose@0");
    fetch(Glide.grGlideInit, "_grGlideInit@0");
    fetch(Glide.grSstQueryHardware, "_grSstQueryHardware@4");
    fetch(Glide.grSstQueryBoards, "_grSstQueryBoards@4");
    fetch(Glide.grSstSelect, "_grSstSelect@4");
    fetch(Glide.grSstWinOpen, "_grSstWinOpen@28");
    fetch(Glide.grCullMode, "_grCullMode@4");
    fetch(Glide.grDepthBufferMode, "_grDepthBufferMode@4");
    fetch(Glide.grAlphaTestFunction, "_grAlphaTestFunction@4");
    fetch(Glide.grLfbReadRegion, "_grLfbReadRegion@28");
    fetch(Glide.guAlphaSource, "_guAlphaSource@4");
    fetch(Glide.guColorCombineFunction, "_guColorCombineFunction@4");
    fetch(Glide.guDrawTriangleWithClip, "_guDrawTriangleWithClip@12");
    // The addresses are thrown away; only the fatal error for a missing name matters.
    for (const std::string_view name : kOtherEntryPoints) Find(library, name);
    // Set last, once every name has been found, so that later calls return at once with a complete
    // table.
    loaded = true;
}
