/*
 * Keeps everything that Glide calls set in one global board and turns it into raster device state
 * when a triangle is drawn. Setters only write fields; a draw converts its three corners by the
 * current hints, builds a fresh RasterState and hands both on. Textures are decoded when they are
 * downloaded and kept by address on each unit, until an overlapping download or a reset of the
 * board drops them. Initialisation must come before opening, and clears, swaps, draws and
 * downloads have no effect while the board is closed.
 */
#include "host/graphics/glide.h"

#include "base/math.h"
#include "host/graphics/hardware.h"
#include "host/graphics/raster.h"
#include "host/window.h"

#include <map>
#include <memory>

namespace host::glide {
namespace {

constexpr int kBytesPerTexel = 2;
// By the values of GrBlend.
constexpr BlendFactor kBlendFactors[] = {BlendFactor::One, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha};

struct Download {
    // The first address past the texture, so a download covers its key up to but not including
    // End.
    uint32_t End = 0;
    std::unique_ptr<RasterTexture> Texture;
};

struct TextureUnit {
    std::map<uint32_t, Download> Memory; // by address
    // May name an address where nothing lies yet; the stage then has no texture.
    uint32_t Source = 0;
    RasterStage Stage;
    bool AddsNextUnit = false;

    // Stage.Texture points into Memory without owning it, so this must run after each change to
    // Memory or Source, or the stage could keep a pointer to a destroyed texture.
    void FindSource() {
        const auto found = Memory.find(Source);
        Stage.Texture = found == Memory.end() ? nullptr : found->second.Texture.get();
    }
};

// Opening or closing the window puts all of this back.
struct Board {
    bool Open = false;
    std::array<TextureUnit, kTmuCount> Units;
    uint32_t StwHints = 0;
    bool ColourMask = true, DepthMask = false;
    bool DepthBuffered = false;
    Comparison DepthTest = Comparison::Less;
    BlendFactor SourceBlend = BlendFactor::One, DestBlend = BlendFactor::Zero;
    bool Chromakey = false, KeyIsBlack = true;
};

Board gBoard;
bool gInitialised = false;
int gSelectedBoard = 0;

RasterVertex ToRasterVertex(const GrVertex& vertex) {
    const auto& base = vertex.Tmu[GR_TMU0];
    const auto& detail = gBoard.StwHints & GR_STWHINT_ST_DIFF_TMU1 ? vertex.Tmu[GR_TMU1] : base;
    const float oow = gBoard.StwHints & GR_STWHINT_W_DIFF_TMU0 ? base.Oow : vertex.Oow;
    // Sow and Tow are already multiplied by oow. Dividing by it recovers the coordinate, and
    // dividing by the range brings it to 0 to 1: Sow 64 with oow 0.5 is coordinate 128, which
    // gives 0.5.
    const float scale = 1 / (oow * kTexCoordRange);
    const Argb colour = MakeArgb(ToInt<uint8_t>(vertex.A), ToInt<uint8_t>(vertex.R), ToInt<uint8_t>(vertex.G),
                                 ToInt<uint8_t>(vertex.B));
    // Depth is 1 - Oow, so nearer points get smaller values, as Comparison::Less needs: Oow 0.5
    // gives 0.5 and Oow 0.25 gives 0.75. It uses the vertex's own Oow even when the texture has a
    // separate one.
    return {vertex.X,         vertex.Y,           1 - vertex.Oow,    oow, colour, base.Sow * scale,
            base.Tow * scale, detail.Sow * scale, detail.Tow * scale};
}

// Built anew for each draw, so setters may come in any order before it. The second unit counts
// only while the first adds it, and without depth buffering every pixel passes and no depth is
// written.
RasterState CurrentState() {
    const auto& [base, next] = gBoard.Units;
    return {.Base = base.Stage,
            .Detail = base.AddsNextUnit ? next.Stage : RasterStage{},
            .ColourKey = gBoard.Chromakey && gBoard.KeyIsBlack,
            .SourceBlend = gBoard.SourceBlend,
            .DestBlend = gBoard.DestBlend,
            .DepthTest = gBoard.DepthBuffered ? gBoard.DepthTest : Comparison::Always,
            .DepthWrite = gBoard.DepthBuffered && gBoard.DepthMask};
}

std::unique_ptr<RasterTexture> DecodeTexture(const GrTexInfo& info) {
    const bool hasAlpha = info.Format == GR_TEXFMT_ARGB_4444;
    std::vector<std::vector<Argb>> levels;
    uint8_t* texels = info.Data;
    for (int side = SideOf(info.LargeLod); side >= SideOf(info.SmallLod); side /= 2) {
        // Key 0 clears the alpha of black 565 texels whether or not keying is on, since it may be
        // switched on after the download. ARGB 4444 texels keep their own alpha.
        levels.push_back(RasterLevel({texels, side, side, side * kBytesPerTexel, hasAlpha ? kArgb4444 : kRgb565}, 0));
        texels += side * side * kBytesPerTexel;
    }
    return std::make_unique<RasterTexture>(SideOf(info.LargeLod), SideOf(info.LargeLod), hasAlpha, std::move(levels));
}

Filter FilterOf(GrTexFilter filter) { return filter == GR_TEXTUREFILTER_BILINEAR ? Filter::Linear : Filter::Point; }

} // namespace

void grGlideInit() { gInitialised = true; }

void grGlideShutdown() {
    grSstWinClose();
    gInitialised = false;
}

bool grSstQueryBoards(GrHwConfiguration& configuration) {
    configuration.Boards = Hardware().GlideBoards;
    return true;
}

// Fills the configuration even when it returns false. Unlike grSstQueryBoards, it needs
// grGlideInit first.
bool grSstQueryHardware(GrHwConfiguration& configuration) {
    configuration = {Hardware().GlideBoards, Hardware().GlideBoardType};
    return gInitialised && configuration.Boards > 0;
}

void grSstSelect(int board) { gSelectedBoard = board; }

bool grSstWinOpen(GrResolution resolution, GrRefresh, GrColorFormat, GrOrigin, int, int) {
    // Boards count from 0, so with one board only selection 0 gets through.
    if (!gInitialised || gBoard.Open || gSelectedBoard >= Hardware().GlideBoards || !HasWindow()) return false;
    gBoard = {.Open = true};
    resolution == GR_RESOLUTION_640x480 ? SetRasterSize(640, 480) : SetRasterSize(512, 384);
    return true;
}

// Destroys the textures of both units, but leaves gInitialised alone, so the window can be opened
// again without another grGlideInit.
void grSstWinClose() { gBoard = {}; }

void grBufferClear(uint32_t colour, uint8_t, uint16_t) {
    // Its colours have red and blue the other way round.
    const Argb argb = MakeArgb(0, BlueOf(colour), GreenOf(colour), RedOf(colour));
    // A masked colour buffer is passed as no colour, and depth is cleared only while depth writes
    // are on.
    if (gBoard.Open) ClearRaster(gBoard.ColourMask ? std::optional(argb) : std::nullopt, gBoard.DepthMask);
}

void grBufferSwap(int) {
    if (gBoard.Open) PresentRaster();
}

bool grLfbReadRegion(GrBuffer, int x, int y, int width, int height, int stride, uint8_t* rgb565) {
    const CapturedPicture picture = ReadRaster();
    // Only the whole picture can be read, at exactly its own size.
    if (x != 0 || y != 0 || width != picture.Width || height != picture.Height) return false;
    WriteColours({rgb565, width, height, stride, kRgb565}, picture.Pixels);
    return true;
}

void guDrawTriangleWithClip(const GrVertex& a, const GrVertex& b, const GrVertex& c) {
    constexpr uint16_t kIndices[] = {0, 1, 2};
    const RasterVertex corners[] = {ToRasterVertex(a), ToRasterVertex(b), ToRasterVertex(c)};
    if (gBoard.Open) DrawTriangles(CurrentState(), corners, kIndices);
}

void grHints(GrHint, uint32_t mask) { gBoard.StwHints = mask; }

void grColorMask(bool colour, bool) { gBoard.ColourMask = colour; }

void grDepthMask(bool on) { gBoard.DepthMask = on; }

void grDepthBufferMode(GrDepthBufferMode mode) { gBoard.DepthBuffered = mode == GR_DEPTHBUFFER_WBUFFER; }

void grDepthBufferFunction(GrCmp function) {
    gBoard.DepthTest = function == GR_CMP_LESS ? Comparison::Less : Comparison::Always;
}

// The colour buffer keeps no alpha.
void grAlphaBlendFunction(GrBlend source, GrBlend dest, GrBlend, GrBlend) {
    gBoard.SourceBlend = kBlendFactors[source];
    gBoard.DestBlend = kBlendFactors[dest];
}

void grChromakeyMode(bool on) { gBoard.Chromakey = on; }

// Any key but black turns keying off in CurrentState, even while the mode is on.
void grChromakeyValue(uint32_t colour) { gBoard.KeyIsBlack = colour == 0; }

// These ask for what the board does anyway.
void grCullMode(GrCullMode) {}
void grFogMode(GrFogMode) {}
void grAlphaTestFunction(GrCmp) {}
void guAlphaSource(GrAlphaSource) {}
void guColorCombineFunction(GrColorCombine) {}
void grTexClampMode(GrTmu, GrTexClamp, GrTexClamp) {}

uint32_t grTexMinAddress(GrTmu) { return 0; }

uint32_t grTexMaxAddress(GrTmu) { return Hardware().GlideTextureMemory; }

// Walks the levels just as DecodeTexture does, and the two must stay in step. Sides 32, 16 and 8
// take (1024 + 256 + 64) * 2 = 2688 bytes.
uint32_t grTexTextureMemRequired(GrMipMapLevelMask, const GrTexInfo& info) {
    uint32_t bytes = 0;
    for (int side = SideOf(info.LargeLod); side >= SideOf(info.SmallLod); side /= 2) {
        bytes += side * side * kBytesPerTexel;
    }
    return bytes;
}

void grTexDownloadMipMap(GrTmu tmu, uint32_t address, GrMipMapLevelMask mask, const GrTexInfo& info) {
    const uint32_t end = address + grTexTextureMemRequired(mask, info);
    if (!gBoard.Open || end > grTexMaxAddress(tmu)) return;
    TextureUnit& unit = gBoard.Units[tmu];
    // Drops whatever the new texture overwrites, even in part. Ranges that only touch survive: one
    // ending at 2688 stays when the next starts there.
    std::erase_if(unit.Memory, [&](const auto& other) { return other.first < end && other.second.End > address; });
    unit.Memory[address] = {end, DecodeTexture(info)};
    // The erased textures may include the one in use, and the new one may lie at the current
    // source.
    unit.FindSource();
}

void grTexSource(GrTmu tmu, uint32_t address, GrMipMapLevelMask, const GrTexInfo&) {
    gBoard.Units[tmu].Source = address;
    gBoard.Units[tmu].FindSource();
}

void grTexFilterMode(GrTmu tmu, GrTexFilter min, GrTexFilter mag) {
    gBoard.Units[tmu].Stage.Sampling.Min = FilterOf(min);
    gBoard.Units[tmu].Stage.Sampling.Mag = FilterOf(mag);
}

void grTexMipMapMode(GrTmu tmu, GrMipMapMode mode, bool blendLevels) {
    const Filter between = blendLevels ? Filter::Linear : Filter::Point;
    gBoard.Units[tmu].Stage.Sampling.Mip = mode == GR_MIPMAP_DISABLE ? Filter::None : between;
}

void grTexCombineFunction(GrTmu tmu, GrTexCombine) { gBoard.Units[tmu].AddsNextUnit = false; }

void grTexCombine(GrTmu tmu, GrCombineFunction function, GrCombineFactor factor, GrCombineFunction, GrCombineFactor) {
    // CurrentState reads this from the first unit only. The alpha function and factor play no
    // part.
    gBoard.Units[tmu].AddsNextUnit =
        function == GR_COMBINE_FUNCTION_SCALE_OTHER_ADD_LOCAL && factor == GR_COMBINE_FACTOR_ONE;
}

} // namespace host::glide
