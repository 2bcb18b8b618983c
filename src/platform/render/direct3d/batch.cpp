/*
 * Collects faces as indexed triangles and draws them together for as long as texture, colour key
 * and blending stay the same. SubmitFace sets the states a face needs, and each setter flushes
 * what is waiting before it changes anything, so waiting triangles are drawn with the states they
 * were added under. In a detail pass the triangles wait in one list per slot, and a flush draws
 * them with their detail in one pass or two, as the device allows.
 */
#include "platform/render/direct3d/batch.h"

#include "base/fatal.h"
#include "platform/render/detail_textures.h"
#include "platform/render/direct3d/device.h"
#include "platform/render/scene.h"
#include "world/screen.h"

using namespace host;

namespace {

// SubmitFace flushes above this, so at most 126 indices, a multiple of three, wait when a face
// arrives. A face of 45 corners adds 129 and just reaches the 255 that FlushBatch accepts.
constexpr size_t kFlushAboveIndices = 128;
constexpr size_t kMostIndices = 255, kMostVertices = 1023;
constexpr Argb kRampFaceColour = MakeArgb(255, 255, 255, 1);

struct TriangleList {
    std::vector<BatchVertex> Vertices;
    std::vector<uint16_t> Indices;

    void Draw(const char* failure) const {
        if (D3D.Device->DrawIndexedPrimitive(Vertices, Indices) != DD_OK) FatalError("%s", failure);
    }
    void Clear() {
        Vertices.clear();
        Indices.clear();
    }
};

// In squared distances. The scale is 0 while nothing fades.
struct DistanceFade {
    float Start = 0, Scale = 0;
};

TriangleList FaceBatch;
// During a detail pass the faces wait here instead, by their slot.
std::array<TriangleList, kDetailSlots> gDetailBatches;
// Totals over all lists, so in a detail pass the limits apply to the eight slots together.
size_t gWaitingIndices = 0, gWaitingVertices = 0;

const D3DTexture* CurrentTexture = nullptr;
bool gDetailPass = false;
DistanceFade gFade;

void SetNewActiveTexture(int stage, const D3DTexture& texture) {
    if (D3D.Device->SetTexture(stage, texture.Surface) != DD_OK) FatalError("SetNewActiveTexture error(%d)", stage);
}

const D3DTexture* DetailTextureOf(int slot) {
    const D3DTexture* texture = AsD3DTexture(GetNoiceTexture(slot).Texture);
    return texture && texture->Surface ? texture : nullptr;
}

constexpr const char* kDetailDrawFailure = "DrawIndexedPrimtive Error (in NoiceRendering)";

void DrawDetailBatches() {
    for (int slot = 0; slot < kDetailSlots; ++slot) {
        if (gDetailBatches[slot].Indices.empty()) continue;
        // Null when detail needs a second pass or the slot has no texture; the faces are then
        // drawn here with their own texture alone.
        const D3DTexture* detail = D3D.SinglePassMultitexture ? DetailTextureOf(slot) : nullptr;
        D3D.Device->Stages[1].ColorOp = detail ? TextureOp::Add : TextureOp::Disable;
        if (detail) SetNewActiveTexture(1, *detail);
        gDetailBatches[slot].Draw(kDetailDrawFailure);
    }
    D3D.Device->Stages[1].ColorOp = TextureOp::Disable;
}

// With only one texture a pass, the same triangles are drawn again to add their detail.
void AddDetailInSecondPass() {
    TextureStageStates& stage = D3D.Device->Stages[0];
    const TextureStageStates usual = stage;
    stage.ColorOp = TextureOp::SelectArg1;
    stage.AlphaOp = TextureOp::Disable;
    // The second pair of coordinates, which AppendFace has multiplied by the slot's scale.
    stage.TexCoordIndex = 1;
    D3D.Device->States.DestBlend = BlendFactor::One;
    for (int slot = 0; slot < kDetailSlots; ++slot) {
        const D3DTexture* detail = DetailTextureOf(slot);
        if (!detail || gDetailBatches[slot].Indices.empty()) continue;
        SetNewActiveTexture(0, *detail);
        gDetailBatches[slot].Draw(kDetailDrawFailure);
    }
    // CurrentTexture still names the faces' own texture, and UseTexture skips one that is current,
    // so without this the next faces would be drawn with the detail texture.
    SetNewActiveTexture(0, *CurrentTexture);
    stage = usual;
    D3D.Device->States.DestBlend = BlendFactor::InvSrcAlpha;
}

void SetColourKey(bool on) {
    if (D3D.Device->States.ColorKeyEnable == on) return;
    FlushBatch();
    D3D.Device->States.ColorKeyEnable = on;
}

void UseTexture(const D3DTexture& texture) {
    if (CurrentTexture == &texture) return;
    // The flush comes first because the waiting faces need the old texture, and a second detail
    // pass binds it again through CurrentTexture. BindTexture clears CurrentTexture, so it is set
    // last.
    FlushBatch();
    BindTexture(texture);
    CurrentTexture = &texture;
}

Argb CornerColour(const Face& face, const Vertex& corner, float opacity) {
    if (!D3DUseHW) return kRampFaceColour;
    // Compared as squares, which saves a root. Without a fade both Start and Scale are 0, and the
    // opacity is multiplied by 1.
    const float beyondStart = Square(corner.P.X) + Square(corner.P.Z) - gFade.Start;
    if (beyondStart > 0) opacity *= 1 - beyondStart * gFade.Scale;
    const Rgb colour = face.Flags.Has(FaceFlag::ColourAsGiven) ? face.Colour : corner.Colour;
    return MakeArgb(ColourByte(opacity), colour.Red, colour.Green, colour.Blue);
}

// As a fan, wound the same way whichever side of the face shows.
void AppendFace(TriangleList& batch, const Face& face, float opacity, float detailScale) {
    // Indices count from the start of the list, so they are offset by the vertices already there.
    // Four corners added at 10 give the triangles 10, 11, 12 and 10, 12, 13.
    const size_t corners = face.Corners.size(), first = batch.Vertices.size();
    const bool inOrder = face.Flags.Has(FaceFlag::ShowsBack);
    for (size_t n = 0; n < corners; ++n) {
        const size_t i = inOrder ? n : corners - 1 - n;
        const Vertex& corner = *face.Corners[i];
        const auto [u, v] = face.TexCoord[i];
        // Z must not be 0. The depth made from this is 0 at the near plane and approaches 1 far
        // away.
        const float rhw = 1 / corner.P.Z;
        batch.Vertices.push_back({corner.ScreenX, corner.ScreenY, 1 - NearPlane * rhw, rhw,
                                  CornerColour(face, corner, opacity), u, v, u * detailScale, v * detailScale});
    }
    for (size_t n = 2; n < corners; ++n) {
        for (const size_t index : {first, first + n - 1, first + n}) {
            batch.Indices.push_back(static_cast<uint16_t>(index));
        }
        gWaitingIndices += 3;
    }
    gWaitingVertices += corners;
}

} // namespace

void SubmitFace(Face& face, const Project* project) {
    // The choice is stored in the face, so it keeps this texture on later calls.
    if (!face.Texture) face.Texture = NewestTexture();
    const D3DTexture* texture = AsD3DTexture(face.Texture);
    SetColourKey(face.Flags.Has(FaceFlag::ColourKeyed));
    if (D3D.UsePalette && face.Alpha != 255) return;
    if (!texture || !texture->Surface || face.Corners.size() < 3) return;

    // From 0 to 1 when the project's opacity is: an Alpha of 128 at a project opacity of 0.5 gives
    // about 0.25.
    const float opacity = face.Alpha * (project ? project->Opacity : 1) / 255;
    if (!D3D.UsePalette) SetAdditive(opacity < 1 && face.Flags.Has(FaceFlag::Additive));
    // All state changes come before the face is appended, or their flushes would draw it too
    // early.
    UseTexture(*texture);
    if (gDetailPass) {
        const int slot = DetailSlotOf(face.Flags);
        AppendFace(gDetailBatches[slot], face, opacity, GetNoiceTexture(slot).UvScale);
    } else {
        AppendFace(FaceBatch, face, opacity, 0);
    }
    if (gWaitingIndices > kFlushAboveIndices) FlushBatch();
}

void FlushBatch() {
    if (gWaitingIndices == 0) return;
    if (gWaitingIndices > kMostIndices) FatalError("nIndices too many.....");
    if (gWaitingVertices > kMostVertices) FatalError("nVers to many.....");
    if (gDetailPass) {
        DrawDetailBatches();
        // Draws the same lists again, so they are cleared after it.
        if (!D3D.SinglePassMultitexture) AddDetailInSecondPass();
        for (TriangleList& batch : gDetailBatches) batch.Clear();
    } else {
        FaceBatch.Draw("DrawIndexedPrimtive Error");
        FaceBatch.Clear();
    }
    gWaitingIndices = gWaitingVertices = 0;
}

// The fade ends at 0.8 of the view distance, and takes the last fifth of the squared way there.
void SetFadeDistance(std::optional<float> viewDistance) {
    gFade = {};
    if (!viewDistance || !D3DUseHW) return;
    // A view distance of 100 ends the fade at 80, or 6400 squared. It starts at 5120 with a scale
    // of 1/1280, so a corner at 5760 keeps half its opacity.
    const float end = Square(0.8f * *viewDistance);
    gFade = {.Start = 0.8f * end, .Scale = 1 / (0.2f * end)};
}

void SetDetailPass(bool on) {
    // Comes before the switch, because gDetailPass decides which lists a flush draws and empties.
    FlushBatch();
    gDetailPass = on && D3DUseHW;
}

void SetAdditive(bool on) {
    const BlendFactor wanted = on ? BlendFactor::One : BlendFactor::InvSrcAlpha;
    // Compared with the device's own state, because AddDetailInSecondPass changes the blending as
    // well.
    if (D3D.Device->States.DestBlend == wanted) return;
    FlushBatch();
    D3D.Device->States.DestBlend = wanted;
}

void BindTexture(const D3DTexture& texture) {
    // Makes the next UseTexture bind again even if its texture was the current one before this
    // call.
    ForgetCurrentTexture();
    if (D3DUseHW) return SetNewActiveTexture(0, texture);
    D3D.Device->States.Material = texture.RampMaterial;
    D3D.Device->States.TextureHandle = texture.Handle;
}

void ForgetCurrentTexture() { CurrentTexture = nullptr; }
