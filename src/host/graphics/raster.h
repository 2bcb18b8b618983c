// The one device under Direct3D and Glide: it draws screen-space triangles into an off-screen target. Textures may be
// made and destroyed on any thread; all other calls do nothing off the main thread.
#pragma once

#include "host/graphics/display.h"

#include <optional>

namespace host {

// Stays in memory until its first draw.
class RasterTexture {
public:
    // Each level is half the size of the one before. Without `hasAlpha`, an alpha of 0 marks the key colour.
    RasterTexture(int width, int height, bool hasAlpha, std::vector<std::vector<Argb>> levels)
        : Width(width), Height(height), Alpha(hasAlpha), Levels(std::move(levels)) {}
    RasterTexture(const RasterTexture&) = delete;
    RasterTexture& operator=(const RasterTexture&) = delete;
    ~RasterTexture();

    bool HasAlpha() const { return Alpha; }
    unsigned GlName();

private:
    int Width, Height;
    bool Alpha;
    std::vector<std::vector<Argb>> Levels;
    unsigned Name = 0;
};

// Texels of a level in any format. Where the format has no alpha, those equal to `key` are marked.
std::vector<Argb> RasterLevel(const PixelView& view, std::optional<uint32_t> key);

struct RasterVertex {
    float X = 0, Y = 0; // pixels from the top left corner
    float Depth = 0;    // 0 nearest to 1 farthest
    float Rhw = 1;      // 1 / distance, for the perspective
    Argb Colour = 0;
    float U = 0, V = 0;
    float DetailU = 0, DetailV = 0;
};

enum class Comparison : uint8_t { Always, Less, LessEqual, Greater };
enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, InvSrcAlpha };
enum class Filter : uint8_t { None, Point, Linear }; // None: only between mip levels

struct Sampling {
    Filter Min = Filter::Point, Mag = Filter::Point, Mip = Filter::None;

    friend bool operator==(const Sampling&, const Sampling&) = default;
};

struct RasterStage {
    RasterTexture* Texture = nullptr;
    host::Sampling Sampling;
};

// A pixel is the base texel times the vertex colour, plus the detail texel.
struct RasterState {
    RasterStage Base, Detail;
    bool BaseAlpha = true; // whether the base texture's alpha channel counts, if it has one
    bool ColourKey = false;
    bool AlphaTest = false; // passes pixels whose alpha is above the reference
    uint8_t AlphaReference = 0;
    BlendFactor SourceBlend = BlendFactor::One, DestBlend = BlendFactor::Zero;
    Comparison DepthTest = Comparison::Always;
    bool DepthWrite = false;
};

// Keeps the picture when the size stays the same.
void SetRasterSize(int width, int height);
void ClearRaster(std::optional<Argb> colour, bool depth);
// Consecutive draws of the same state are joined.
void DrawTriangles(const RasterState& state, std::span<const RasterVertex> vertices, std::span<const uint16_t> indices);
// Has what is waiting drawn. A software OpenGL would otherwise hoard the frames that are never presented.
void FlushRaster();
void PresentRaster();
CapturedPicture ReadRaster();

} // namespace host
