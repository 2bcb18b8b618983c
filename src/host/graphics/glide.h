// The Glide library: a board with two texture units, on the raster device. A program does not call these functions
// directly; it fetches them by their decorated names.
#pragma once

#include <cstdint>
#include <string_view>

namespace host::glide {

using Entry = void (*)();

struct Library {
    // None for a name that it does not export.
    Entry (*GetProcAddress)(std::string_view name);
};

// None when no such library is installed.
const Library* LoadLibrary(std::string_view name);

// An enum with a single value stands for something that this board can do in one way only.
enum GrSstType { GR_SSTTYPE_VOODOO = 0, GR_SSTTYPE_SST96 = 1 };
enum GrResolution { GR_RESOLUTION_512x384, GR_RESOLUTION_640x480 };
enum GrRefresh { GR_REFRESH_80Hz = 4 };
enum GrColorFormat { GR_COLORFORMAT_ABGR };
enum GrOrigin { GR_ORIGIN_UPPER_LEFT };
enum GrBuffer { GR_BUFFER_FRONTBUFFER };
enum GrCullMode { GR_CULL_DISABLE };
enum GrFogMode { GR_FOG_DISABLE };
enum GrDepthBufferMode { GR_DEPTHBUFFER_DISABLE, GR_DEPTHBUFFER_WBUFFER };
enum GrCmp { GR_CMP_ALWAYS, GR_CMP_LESS };
enum GrBlend { GR_BLEND_ONE, GR_BLEND_SRC_ALPHA, GR_BLEND_ONE_MINUS_SRC_ALPHA };
enum GrAlphaSource { GR_ALPHASOURCE_TEXTURE_ALPHA_TIMES_ITERATED_ALPHA };
enum GrColorCombine { GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB };
enum GrHint { GR_HINT_STWHINT };
enum GrStwHint : uint32_t { GR_STWHINT_W_DIFF_TMU0 = 0x2, GR_STWHINT_ST_DIFF_TMU1 = 0x10 };

enum GrTmu { GR_TMU0, GR_TMU1, kTmuCount };
enum GrLod { GR_LOD_256, GR_LOD_128, GR_LOD_64, GR_LOD_32, GR_LOD_16, GR_LOD_8 };
enum GrAspect { GR_ASPECT_1x1 = 3 };
enum GrTexFormat { GR_TEXFMT_RGB_565 = 10, GR_TEXFMT_ARGB_4444 = 12 };
enum GrMipMapLevelMask { GR_MIPMAPLEVELMASK_BOTH };
enum GrMipMapMode { GR_MIPMAP_DISABLE, GR_MIPMAP_NEAREST };
enum GrTexFilter { GR_TEXTUREFILTER_POINT_SAMPLED, GR_TEXTUREFILTER_BILINEAR };
enum GrTexClamp { GR_TEXTURECLAMP_WRAP };
enum GrTexCombine { GR_TEXTURECOMBINE_DECAL };
enum GrCombineFunction { GR_COMBINE_FUNCTION_LOCAL, GR_COMBINE_FUNCTION_SCALE_OTHER_ADD_LOCAL };
enum GrCombineFactor { GR_COMBINE_FACTOR_ZERO, GR_COMBINE_FACTOR_ONE };

constexpr uint16_t GR_WDEPTHVALUE_FARTHEST = 0xffff;
// Texture coordinates run this far across any texture.
constexpr float kTexCoordRange = 256;

constexpr int SideOf(GrLod lod) { return 256 >> lod; }

struct GrHwConfiguration {
    int Boards = 0;
    int FirstBoardType = GR_SSTTYPE_VOODOO;
};

struct GrTexInfo {
    GrLod SmallLod = GR_LOD_8, LargeLod = GR_LOD_8;
    GrAspect Aspect = GR_ASPECT_1x1;
    GrTexFormat Format = GR_TEXFMT_RGB_565;
    uint8_t* Data = nullptr; // all levels, the largest first
};

// "ow" is "over w": divided by the depth.
struct GrVertex {
    float X = 0, Y = 0;
    float R = 0, G = 0, B = 0, A = 0; // 0 to 255
    float Oow = 0;
    struct {
        float Sow = 0, Tow = 0, Oow = 0;
    } Tmu[kTmuCount];
};

void grGlideInit();
void grGlideShutdown();
bool grSstQueryBoards(GrHwConfiguration& configuration);
bool grSstQueryHardware(GrHwConfiguration& configuration);
void grSstSelect(int board);
bool grSstWinOpen(GrResolution resolution, GrRefresh refresh, GrColorFormat format, GrOrigin origin, int colourBuffers,
                  int auxiliaryBuffers);
// Texture memory is lost with the window.
void grSstWinClose();

void grBufferClear(uint32_t colour, uint8_t alpha, uint16_t depth);
void grBufferSwap(int interval);
bool grLfbReadRegion(GrBuffer buffer, int x, int y, int width, int height, int stride, uint8_t* rgb565);
void guDrawTriangleWithClip(const GrVertex& a, const GrVertex& b, const GrVertex& c);

void grHints(GrHint hint, uint32_t mask);
void grCullMode(GrCullMode mode);
void grFogMode(GrFogMode mode);
// Only clears heed it.
void grColorMask(bool colour, bool alpha);
void grDepthMask(bool on);
void grDepthBufferMode(GrDepthBufferMode mode);
void grDepthBufferFunction(GrCmp function);
void grAlphaTestFunction(GrCmp function);
void grAlphaBlendFunction(GrBlend source, GrBlend dest, GrBlend alphaSource, GrBlend alphaDest);
void grChromakeyMode(bool on);
// Only black can be keyed.
void grChromakeyValue(uint32_t colour);
void guAlphaSource(GrAlphaSource source);
void guColorCombineFunction(GrColorCombine function);

uint32_t grTexMinAddress(GrTmu tmu);
uint32_t grTexMaxAddress(GrTmu tmu);
uint32_t grTexTextureMemRequired(GrMipMapLevelMask mask, const GrTexInfo& info);
void grTexDownloadMipMap(GrTmu tmu, uint32_t address, GrMipMapLevelMask mask, const GrTexInfo& info);
// A draw uses whatever was last downloaded to that address.
void grTexSource(GrTmu tmu, uint32_t address, GrMipMapLevelMask mask, const GrTexInfo& info);
void grTexFilterMode(GrTmu tmu, GrTexFilter min, GrTexFilter mag);
void grTexMipMapMode(GrTmu tmu, GrMipMapMode mode, bool blendLevels);
void grTexClampMode(GrTmu tmu, GrTexClamp s, GrTexClamp t);
void grTexCombineFunction(GrTmu tmu, GrTexCombine function);
void grTexCombine(GrTmu tmu, GrCombineFunction function, GrCombineFactor factor, GrCombineFunction alphaFunction,
                  GrCombineFactor alphaFactor);

} // namespace host::glide
