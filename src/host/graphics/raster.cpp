/*
 * Collects triangles and draws them in batches into one render target. Triangles wait as long as
 * their OpenGL state stays the same; a change of state, a clear, a resize, a read, a flush or a
 * present draws them first, so the order of the calls is kept. Textures are uploaded when a draw
 * first uses them, and the names of dead ones wait for the next present. SetRasterSize must come
 * first, since it makes the vertex array and sizes the target; until the target exists the other
 * calls draw nothing.
 */
#include "host/graphics/raster.h"

#include "host/graphics/render_target.h"
#include "host/graphics/shaders.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <mutex>

namespace host {
namespace {

// A state as OpenGL takes it. It holds no pointers, so a texture may die while its triangles wait.
struct GlState {
    struct Unit {
        // 0 means that the unit is unused.
        GLuint Texture = 0;
        host::Sampling Sampling;

        bool operator==(const Unit&) const = default;
    };

    Unit Base, Detail;
    ShaderFeatures Features;
    uint8_t AlphaReference = 0;
    BlendFactor SourceBlend = BlendFactor::One, DestBlend = BlendFactor::Zero;
    Comparison DepthTest = Comparison::Always;
    bool DepthWrite = false;

    bool operator==(const GlState&) const = default;
};

// By the values of Comparison and BlendFactor.
constexpr GLenum kComparisons[] = {GL_ALWAYS, GL_LESS, GL_LEQUAL, GL_GREATER};
constexpr GLenum kBlendFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
// By the mip filter, then by whether the filter within a level is linear.
constexpr GLint kMinFilters[3][2] = {{GL_NEAREST, GL_LINEAR},
                                     {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST},
                                     {GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR}};

RenderTarget gTarget(true);
// Belongs to all the waiting triangles, so it may change only after they have been drawn.
GlState gWaitingState;
std::vector<RasterVertex> gWaitingVertices;
std::vector<GLuint> gWaitingIndices;
size_t gVertexBytes = 0, gIndexBytes = 0; // the sizes of the vertex array's stores

// OpenGL starts on a frame only when it is flushed. In portions, it draws while the game prepares the rest.
constexpr size_t kIndicesForFlush = 6000;
size_t gUnflushedIndices = 0;

// The names of textures that have died, until the main thread can delete them.
struct Graveyard {
    std::mutex Lock;
    std::vector<GLuint> Textures;
};

// Never destroyed: textures may still die while the program ends.
Graveyard& TheGraveyard() {
    static Graveyard& graveyard = *new Graveyard;
    return graveyard;
}

// Call this only when no triangles wait: a waiting state holds just the name of its texture, which
// must not be deleted before the draw.
void DeleteDeadTextures() {
    auto& [lock, textures] = TheGraveyard();
    const std::scoped_lock guard(lock);
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    textures.clear();
}

bool CanDraw() { return CanUseOpenGl() && gTarget.Exists(); }

void CreateVertexArray() {
    GLuint array, buffers[2];
    glGenVertexArrays(1, &array);
    // Bound before the buffers because the array records the index buffer. Array and buffers then
    // stay bound, and Upload and the draw rely on that.
    glBindVertexArray(array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    const auto describe = [](VertexAttribute attribute, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Anything but floats is normalised, so colour bytes 0 to 255 reach the shader as 0 to 1.
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(RasterVertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(kPositionAttribute, 4, GL_FLOAT, offsetof(RasterVertex, X));
    // An Argb lies in little-endian memory as blue, green, red, alpha, which is the order that
    // GL_BGRA names.
    describe(kColourAttribute, GL_BGRA, GL_UNSIGNED_BYTE, offsetof(RasterVertex, Colour));
    describe(kTexCoordsAttribute, 4, GL_FLOAT, offsetof(RasterVertex, U));
}

// Makes each of the 12 filter combinations on first use and keeps it. Filters live in samplers and
// not in textures, so one texture can be drawn with different filters.
GLuint SamplerFor(Sampling sampling) {
    static GLuint samplers[3][2][2];
    const int mip = static_cast<int>(sampling.Mip);
    const bool linearMin = sampling.Min == Filter::Linear, linearMag = sampling.Mag == Filter::Linear;
    GLuint& sampler = samplers[mip][linearMin][linearMag];
    if (!sampler) {
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, kMinFilters[mip][linearMin]);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, linearMag ? GL_LINEAR : GL_NEAREST);
    }
    return sampler;
}

void BindUnit(TextureUnit unit, const GlState::Unit& state) {
    // An unused unit keeps its old binding; FeaturesOf leaves out that unit's texture feature in
    // the same case.
    if (!state.Texture) return;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, state.Texture);
    glBindSampler(unit, SamplerFor(state.Sampling));
}

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Sets everything each time: the driver drops what has not changed, and nothing can go stale.
void Apply(const GlState& state) {
    gTarget.Bind();
    UseShader(state.Features, gTarget.Width(), gTarget.Height(), state.AlphaReference);
    BindUnit(kBaseUnit, state.Base);
    BindUnit(kDetailUnit, state.Detail);
    Enable(GL_BLEND, state.SourceBlend != BlendFactor::One || state.DestBlend != BlendFactor::Zero);
    glBlendFunc(kBlendFactors[static_cast<int>(state.SourceBlend)], kBlendFactors[static_cast<int>(state.DestBlend)]);
    // OpenGL writes no depth while the test is disabled, so the test must be on for writes even
    // when every pixel passes.
    Enable(GL_DEPTH_TEST, state.DepthTest != Comparison::Always || state.DepthWrite);
    glDepthFunc(kComparisons[static_cast<int>(state.DepthTest)]);
    glDepthMask(state.DepthWrite);
}

// Each batch goes to the start of a store that only grows. A store of another size for every draw would cost an
// allocation each time, and a fresh one new pages; the draw has read the vertices before it returns anyway.
template <typename Element>
void Upload(GLenum buffer, const std::vector<Element>& elements, size_t& capacity) {
    const size_t bytes = elements.size() * sizeof(Element);
    if (bytes > capacity) {
        // Growing at least twofold keeps reallocations rare: a store of 5000 bytes that needs 6000
        // grows to 10000.
        capacity = std::max(bytes, 2 * capacity);
        glBufferData(buffer, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(bytes), elements.data());
}

void Flush() {
    glFlush();
    gUnflushedIndices = 0;
}

void DrawWaitingTriangles() {
    if (gWaitingIndices.empty()) return;
    Apply(gWaitingState);
    Upload(GL_ARRAY_BUFFER, gWaitingVertices, gVertexBytes);
    Upload(GL_ELEMENT_ARRAY_BUFFER, gWaitingIndices, gIndexBytes);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(gWaitingIndices.size()), GL_UNSIGNED_INT, nullptr);
    // Counts over several batches, so many small ones also lead to a flush.
    gUnflushedIndices += gWaitingIndices.size();
    if (gUnflushedIndices > kIndicesForFlush) Flush();
    gWaitingVertices.clear();
    gWaitingIndices.clear();
}

GlState::Unit UnitOf(const RasterStage& stage) {
    // GlName uploads the texture on first use, so this needs a usable OpenGL; DrawTriangles checks
    // that beforehand.
    return stage.Texture ? GlState::Unit{stage.Texture->GlName(), stage.Sampling} : GlState::Unit{};
}

ShaderFeatures FeaturesOf(const RasterState& state) {
    ShaderFeatures features;
    if (const RasterTexture* base = state.Base.Texture) {
        features.Set(ShaderFeature::BaseTexture);
        features.Assign(ShaderFeature::BaseAlpha, state.BaseAlpha && base->HasAlpha());
        // RasterLevel marks keyed texels by zero alpha only in formats without alpha. Where the
        // texture has alpha of its own, the key goes by black instead.
        features.Assign(base->HasAlpha() ? ShaderFeature::KeyByBlack : ShaderFeature::KeyByMark, state.ColourKey);
    }
    features.Assign(ShaderFeature::DetailTexture, state.Detail.Texture != nullptr);
    features.Assign(ShaderFeature::AlphaTest, state.AlphaTest);
    return features;
}

} // namespace

RasterTexture::~RasterTexture() {
    // A texture that was never drawn has no name and leaves nothing to delete. Otherwise only the
    // name is queued, with no OpenGL call, so this may run on any thread.
    if (!Name) return;
    auto& [lock, textures] = TheGraveyard();
    const std::scoped_lock guard(lock);
    textures.push_back(Name);
}

unsigned RasterTexture::GlName() {
    if (Name) return Name;
    const int levels = static_cast<int>(Levels.size());
    glGenTextures(1, &Name);
    glBindTexture(GL_TEXTURE_2D, Name);
    // By default OpenGL expects levels down to 1 x 1 and treats a shorter chain as incomplete when
    // a mipmap filter is used.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    for (int level = 0; level < levels; ++level) {
        // The shorter side stops at 1: level 5 of a 64 x 16 texture is 2 x 1.
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, std::max(Width >> level, 1), std::max(Height >> level, 1), 0,
                     GL_BGRA, GL_UNSIGNED_BYTE, Levels[level].data());
    }
    // OpenGL has its own copy now. The name set above keeps later calls from reaching the emptied
    // levels.
    Levels.clear();
    return Name;
}

std::vector<Argb> RasterLevel(const PixelView& view, std::optional<uint32_t> key) {
    std::vector<Argb> texels(static_cast<size_t>(view.Width) * view.Height);
    ReadColours(view, texels);
    if (!key || view.Format.AlphaMask) return texels;
    for (int y = 0; y < view.Height; ++y) {
        for (int x = 0; x < view.Width; ++x) {
            // Compares the pixel's own bits, not the decoded colour. With key 0 in 565, pixel 0
            // gets alpha 0 and pixel 1 stays opaque.
            if (view.Get(x, y) == *key) texels[y * view.Width + x] &= MakeArgb(0, 255, 255, 255);
        }
    }
    return texels;
}

void SetRasterSize(int width, int height) {
    if (!CanUseOpenGl()) return;
    if (!gTarget.Exists()) CreateVertexArray();
    // These triangles were meant for the old size, so they go before the resize.
    DrawWaitingTriangles();
    if (gTarget.Resize(width, height)) ClearRaster(0, true);
}

void ClearRaster(std::optional<Argb> colour, bool depth) {
    if (!CanDraw()) return;
    DrawWaitingTriangles();
    gTarget.Bind();
    if (colour) glClearColor(RedOf(*colour) / 255.0f, GreenOf(*colour) / 255.0f, BlueOf(*colour) / 255.0f, 1);
    // The depth mask also governs glClear, and the last batch may have left it off.
    glDepthMask(GL_TRUE);
    glClear((colour ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void DrawTriangles(const RasterState& state, std::span<const RasterVertex> vertices,
                   std::span<const uint16_t> indices) {
    if (!CanDraw()) return;
    // Compared as a whole with the waiting state: the same texture with another filter already
    // starts a new batch.
    const GlState wanted{UnitOf(state.Base), UnitOf(state.Detail), FeaturesOf(state), state.AlphaReference,
                         state.SourceBlend,  state.DestBlend,      state.DepthTest,   state.DepthWrite};
    if (wanted != gWaitingState) {
        DrawWaitingTriangles();
        gWaitingState = wanted;
    }
    const auto first = static_cast<GLuint>(gWaitingVertices.size());
    gWaitingVertices.insert(gWaitingVertices.end(), vertices.begin(), vertices.end());
    // Indices count from this call's first vertex, so they move past those already waiting: with 6
    // waiting, index 2 becomes 8. The wider type lets a batch outgrow 16 bits.
    for (const uint16_t index : indices) gWaitingIndices.push_back(first + index);
}

void FlushRaster() {
    if (!CanDraw()) return;
    DrawWaitingTriangles();
    Flush();
}

void PresentRaster() {
    if (!CanDraw()) return;
    DrawWaitingTriangles();
    gTarget.Present();
    gUnflushedIndices = 0;
    // Comes after the waiting triangles are drawn, as they may still use a dead texture.
    DeleteDeadTextures();
}

CapturedPicture ReadRaster() {
    if (!CanDraw()) return {};
    // Without this the picture would lack the triangles still waiting.
    DrawWaitingTriangles();
    return gTarget.Read();
}

} // namespace host
