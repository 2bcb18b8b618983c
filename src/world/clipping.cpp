#include "world/clipping.h"

#include "base/fatal.h"
#include "world/camera_pass.h"
#include "world/lighting.h"
#include "world/projects.h"
#include "world/screen.h"

#include <algorithm>

namespace {

// Records that live for one frame. They never move, since faces point at each other's parts.
template <typename Record, size_t kCapacity>
class FrameBuffer {
public:
    std::span<Record> Take(size_t count) {
        if (Used + count > kCapacity) FatalError("2 GET_MEMORY(%zu,%zu) out of mem", Used + count, kCapacity);
        if (Records.size() < Used + count) Grow(Used + count);
        Used += count;
        return std::span(Records).subspan(Used - count, count);
    }
    // Of the records last taken.
    void GiveBack(size_t count) { Used -= count; }
    void Reset() { Used = 0; }

private:
    void Grow(size_t size) {
        try {
            Records.reserve(kCapacity);
        } catch (const std::bad_alloc&) {
            FatalError("1 GET_MEMORY(%zu,%zu) out of mem", size, kCapacity);
        }
        Records.resize(size);
    }

    std::vector<Record> Records;
    size_t Used = 0;
};

constexpr size_t kMaxListedFaces = 131072;
constexpr size_t kMaxClipped = 32768;
constexpr float kFadeStartAlpha = 254;

struct {
    FrameBuffer<Face*, kMaxListedFaces> FaceLists;
    FrameBuffer<Face, kMaxClipped> Faces;
    FrameBuffer<Vertex*, kMaxClipped> Corners;
    FrameBuffer<TexCoord, kMaxClipped> TexCoords;
    FrameBuffer<Vertex, kMaxClipped> Vertices;
} ClipBuffers;

// Those whose DrawFaces point into the buffers. Every other displayed object already draws its own faces.
std::vector<Object*> gRedirectedObjects;

void ResetClipBuffers() {
    ClipBuffers.FaceLists.Reset();
    ClipBuffers.Faces.Reset();
    ClipBuffers.Corners.Reset();
    ClipBuffers.TexCoords.Reset();
    ClipBuffers.Vertices.Reset();
}

Vertex& GetClipVertexBuffer() { return ClipBuffers.Vertices.Take(1)[0]; }

bool IsInFront(const Vertex* vertex) { return vertex->P.Z >= NearPlane; }

// A vertex nearer than the near plane keeps its old place on the screen; no drawn face uses it.
void PerspectiveProject(std::span<Vertex* const> vertices) {
    const float focalLength = FocalLength(), aspect = AspectFactor;
    const auto centreX = static_cast<float>(ScreenWidth >> 1), centreY = static_cast<float>(ScreenHeight >> 1);
    for (Vertex* vertex : vertices) {
        if (!IsInFront(vertex)) continue;
        const float scale = focalLength / vertex->P.Z;
        vertex->ScreenX = centreX + scale * vertex->P.X;
        vertex->ScreenY = centreY + scale * vertex->P.Y * aspect;
    }
}

float Between(float from, float to, float share) { return from + (to - from) * share; }

// Where the edge from one corner of the face to another meets the near plane.
void CutEdge(const Face& face, size_t from, size_t to, Vertex*& corner, TexCoord& texCoord) {
    const Vertex &a = *face.Corners[from], &b = *face.Corners[to];
    const float share = (NearPlane - a.P.Z) / (b.P.Z - a.P.Z);
    const auto channel = [&](uint8_t Rgb::*part) {
        return ToInt<uint8_t>(Between(a.Colour.*part, b.Colour.*part, share));
    };
    corner = &GetClipVertexBuffer();
    corner->P = {Between(a.P.X, b.P.X, share), Between(a.P.Y, b.P.Y, share), NearPlane};
    corner->Colour = {channel(&Rgb::Red), channel(&Rgb::Green), channel(&Rgb::Blue)};
    PerspectiveProject({&corner, 1});
    texCoord = {Between(face.TexCoord[from].U, face.TexCoord[to].U, share),
                Between(face.TexCoord[from].V, face.TexCoord[to].V, share)};
}

Face& MakeClippedFace(const Face& source) {
    // A face that is not convex can cross the plane at every edge.
    const size_t count = source.Corners.size(), room = 2 * count;
    const std::span<Vertex*> corners = ClipBuffers.Corners.Take(room);
    const std::span<TexCoord> texCoords = ClipBuffers.TexCoords.Take(room);
    size_t used = 0;
    for (size_t from = 0; from < count; ++from) {
        const size_t to = (from + 1) % count;
        if (IsInFront(source.Corners[from])) {
            corners[used] = source.Corners[from];
            texCoords[used++] = source.TexCoord[from];
        }
        if (IsInFront(source.Corners[from]) != IsInFront(source.Corners[to])) {
            CutEdge(source, from, to, corners[used], texCoords[used]);
            ++used;
        }
    }
    ClipBuffers.Corners.GiveBack(room - used);
    ClipBuffers.TexCoords.GiveBack(room - used);

    Face& clipped = ClipBuffers.Faces.Take(1)[0] = source;
    clipped.Flags.Set(FaceFlag::Visible | FaceFlag::Polygon);
    clipped.Corners = corners.first(used);
    clipped.TexCoord = texCoords.first(used);
    return clipped;
}

// The face to draw in its place: itself, unless it crosses the plane.
Face& ClipFaceToNearPlane(Face& face) {
    const auto inFront = face.Flags.Has(FaceFlag::Hidden) ? 0 : std::ranges::count_if(face.Corners, IsInFront);
    if (inFront > 0 && inFront < std::ssize(face.Corners)) return MakeClippedFace(face);
    face.Flags.Assign(FaceFlag::Visible, inFront > 0);
    return face;
}

void ClipObject(Object& object) {
    const std::span<Face*> list = ClipBuffers.FaceLists.Take(object.Faces.size());
    std::ranges::transform(object.Faces, list.begin(), [](Face* face) { return &ClipFaceToNearPlane(*face); });
    if (std::ranges::equal(list, object.Faces)) {
        ClipBuffers.FaceLists.GiveBack(list.size());
    } else {
        object.DrawFaces = list;
        AllocateOrDie("out of mem", [&] { gRedirectedObjects.push_back(&object); });
    }
}

// Twice the area of the screen triangle at a corner; positive where the face shows its back.
float TurnAt(const Vertex& before, const Vertex& corner, const Vertex& after) {
    return (corner.ScreenX - before.ScreenX) * (after.ScreenY - corner.ScreenY) -
           (corner.ScreenY - before.ScreenY) * (after.ScreenX - corner.ScreenX);
}

bool ShowsBack(const Face& face) {
    const std::span<Vertex*> corners = face.Corners;
    if (!face.Flags.Has(FaceFlag::Polygon)) return TurnAt(*corners[0], *corners[1], *corners[2]) > 0;

    // Clipping can leave corners that nearly coincide, so the clearest turn decides.
    float clearest = 0;
    for (size_t i = 0, count = corners.size(); i < count; ++i) {
        const float turn = TurnAt(*corners[(i + count - 1) % count], *corners[i], *corners[(i + 1) % count]);
        if (std::fabs(turn) > std::fabs(clearest)) clearest = turn;
    }
    return clearest > 0;
}

void CullFace(Face& face, const Project& project) {
    const bool back = ShowsBack(face);
    if (back && !face.Flags.Has(FaceFlag::DoubleSided)) return face.Flags.Clear(FaceFlag::Visible);
    face.Flags.Assign(FaceFlag::ShowsBack, back);
    if (face.Flags.Has(FaceFlag::FadesOut) && project.BirthTick != kImmortal) {
        face.Alpha = ToInt<uint8_t>(ShareOfLifeLeft(project) * kFadeStartAlpha);
    }
}

void ClipToDisplayVolume(const Project& project) {
    Object* object = project.DisplayedObject;
    if (!object) FatalError("Object is null i ClipToDisplayVolume()");
    if (project.Position.P.Z - project.Radius >= NearPlane) {
        for (Face* face : object->Faces) face->Flags.Assign(FaceFlag::Visible, !face->Flags.Has(FaceFlag::Hidden));
    } else {
        ClipObject(*object);
    }
    PerspectiveProject(object->Vertices);
}

void CullBackFaces(const Project& project) {
    for (Face* face : project.DisplayedObject->DrawFaces) {
        if (face->Flags.Has(FaceFlag::Visible)) CullFace(*face, project);
    }
}

} // namespace

// What one project's faces and vertices come to does not depend on the others, so both steps are done for one
// project while its faces and vertices are still in the cache.
void ClipAndCullDisplayList() {
    for (const Project* project = DisplayList; project; project = project->DisplayNext) {
        ClipToDisplayVolume(*project);
        CullBackFaces(*project);
    }
}

void ResetDisplayList() {
    DisplayList = nullptr;
    Camera().DetailChoice = DetailChoice::Drawn;
    ForEachActiveProject(
        [](Project& project) {
            project.DisplayNext = project.DisplayPrevious = nullptr;
            if (project.DisplayedObject) project.DetailChoice = DetailChoice::Drawn;
        },
        [](const Project& soon) { Prefetch(&soon.DisplayNext, &soon.DisplayedObject); });
    for (Object* object : gRedirectedObjects) object->DrawFaces = object->Faces;
    gRedirectedObjects.clear();
    ResetClipBuffers();
}
