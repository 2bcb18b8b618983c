/*
 * Queues faces in one bucket for each texture id or in a list for sorting, and later draws them as
 * fans of clipped triangles. Queueing stores only a pointer to the face and its project's opacity,
 * so a face must stay alive and in place until its flush, which is also when its corners are read.
 * Both ways of queueing share one check, and both flushes share one drawing function. A flush
 * leaves its container empty for the next pass.
 */
#include "platform/render/glide/faces.h"

#include "base/fatal.h"
#include "platform/render/detail_textures.h"
#include "platform/render/glide/library.h"

#include <algorithm>

using namespace host::glide;

namespace {

constexpr int kBuckets = 1024;

// Depths are scaled so that the pass's fade distance is the board's farthest value.
constexpr float kFadeStart = 57000, kFadeLength = 3000;

struct BucketNode {
    const ::Face* Face;
    float Opacity; // the project's
};

std::array<std::vector<BucketNode>, kBuckets> TextureBuckets;
std::vector<BucketNode> gSorted;

// What a face adds to the colours of its corners.
Vec3 FaceColour(const Face& face) {
    constexpr float kFullLight = 31;
    const Vec3 colour(face.Colour.Red, face.Colour.Green, face.Colour.Blue);
    if (face.Flags.Has(FaceFlag::ColourAsGiven)) return colour;
    if (face.Flags.Has(FaceFlag::AmbientTinted)) return {};
    // The view state counts as a signed byte: 31 and above add the full colour, 15 adds about 0.48
    // of it, and 200 becomes -56 and adds nothing.
    return colour * std::clamp(static_cast<int8_t>(face.ViewState) / kFullLight, 0.0f, 1.0f);
}

// For a fade distance of 1000, a corner is fully opaque up to a depth of about 870 and gone from
// about 916, as 57000 and 60000 are measured against 65535.
float FadeAt(float depth, const FacePass& pass) {
    if (pass.FadeDistance <= 0) return 1;
    const float scaled = depth * GR_WDEPTHVALUE_FARTHEST / pass.FadeDistance;
    return 1 - std::clamp((scaled - kFadeStart) / kFadeLength, 0.0f, 1.0f);
}

void GlideDrawFace(const BucketNode& node, const FacePass& pass) {
    const Face& face = *node.Face;
    GlideTexture& texture = *AsGlideTexture(face.Texture);
    const int slot = DetailSlotOf(face.Flags);
    const GlideTexture* detail = pass.WithDetail ? SetDetailTexture(slot) : nullptr;
    Glide.grChromakeyMode(face.Flags.Has(FaceFlag::ColourKeyed));
    SetGlideBlend(face.Flags.Has(FaceFlag::Additive));
    UseGlideTexture(texture, pass.Degrading);

    const Vec3 added = FaceColour(face);
    const auto vertexAt = [&](size_t i) {
        const Vertex& corner = *face.Corners[i];
        const auto [red, green, blue] = corner.Colour;
        const Vec3 colour = Min(Vec3(red, green, blue) + added, {255, 255, 255});
        const float alpha = face.Alpha * node.Opacity * FadeAt(corner.P.Z, pass);
        // Glide interpolates linearly across the screen, so texture coordinates go in divided by
        // depth, along with 1/depth, to come out right in perspective.
        const float oow = 1 / corner.P.Z, u = face.TexCoord[i].U * oow, v = face.TexCoord[i].V * oow;
        GrVertex vertex{corner.ScreenX, corner.ScreenY, colour.X, colour.Y, colour.Z, alpha, oow};
        // A picture narrower than its square slot is repeated across it: the scale keeps one copy on the face.
        vertex.Tmu[GR_TMU0] = {u * texture.SScale, v * texture.TScale, oow};
        if (detail) {
            const float repeats = GetNoiceTexture(slot).UvScale;
            vertex.Tmu[GR_TMU1] = {u * repeats * detail->SScale, v * repeats * detail->TScale};
        }
        return vertex;
    };

    // Corners 0 to 4 give the triangles 0-1-2, 0-2-3 and 0-3-4, which fits convex faces.
    const GrVertex first = vertexAt(0);
    GrVertex previous = vertexAt(1);
    for (size_t i = 2; i < face.Corners.size(); ++i) {
        const GrVertex next = vertexAt(i);
        Glide.guDrawTriangleWithClip(first, previous, next);
        previous = next;
    }
}

bool CanBeDrawn(const Face& face) {
    if (!face.Texture || face.Corners.size() < 3) return false;
    // An id of kBuckets would already be one past the last bucket.
    if (AsGlideTexture(face.Texture)->Id >= kBuckets) FatalError("to many buckets.......");
    return true;
}

void Add(std::vector<BucketNode>& list, const Face& face, const Project& project) {
    AllocateOrDie("out of bucket memory", [&] { list.push_back({&face, project.Opacity}); });
}

} // namespace

void AddFaceToBucket(const Face& face, const Project& project) {
    if (CanBeDrawn(face)) Add(TextureBuckets[AsGlideTexture(face.Texture)->Id], face, project);
}

void AddFaceSorted(const Face& face, const Project& project) {
    if (CanBeDrawn(face)) Add(gSorted, face, project);
}

void FlushBuckets(const FacePass& pass) {
    for (int i = 0; i < kBuckets; ++i) {
        std::vector<BucketNode>& bucket = TextureBuckets[pass.NewestTextureFirst ? kBuckets - 1 - i : i];
        // Within a bucket the face added last is drawn first, and popping empties the bucket as it
        // goes.
        for (; !bucket.empty(); bucket.pop_back()) GlideDrawFace(bucket.back(), pass);
    }
    // The detail texture would otherwise stay on and be added to whatever is drawn next.
    SetDetailTexture(std::nullopt);
}

void FlushSorted(const FacePass& pass) {
    // Negated depth puts the farthest face first. Only the first corner is compared, and faces of
    // equal depth keep the order in which they were queued.
    std::ranges::stable_sort(gSorted, {}, [](const BucketNode& node) { return -node.Face->Corners[0]->P.Z; });
    for (const BucketNode& node : gSorted) GlideDrawFace(node, pass);
    gSorted.clear();
}

void SetGlideBlend(bool additive) {
    const GrBlend dest = additive ? GR_BLEND_ONE : GR_BLEND_ONE_MINUS_SRC_ALPHA;
    Glide.grAlphaBlendFunction(GR_BLEND_SRC_ALPHA, dest, GR_BLEND_SRC_ALPHA, dest);
}
