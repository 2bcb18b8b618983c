// Loading animation files, and the level's list of them.
#include "world/animation.h"

#include "base/fatal.h"
#include "base/text.h"
#include "host/files.h"
#include "world/data_files.h"
#include "world/projects.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <tuple>
#include <utility>

namespace {

// Times kFixedVertexScale this still fits 16 bits.
constexpr float kMaxFixedRadius = 600;
constexpr size_t kXyzBytes = 12;
// Position, dof, up and a fourth vector that ReadSystem skips: 4 * 12 = 48 bytes.
constexpr size_t kSystemBytes = 4 * kXyzBytes;
constexpr size_t kNameField = 20;
// The name's 20 bytes and five values of 4 bytes each: first, last, id, scale and loop.
constexpr size_t kListEntryBytes = 40;
constexpr size_t kListGrowth = 128;
// Each entry of the list can ask for a whole file. What is left out is loaded when it is needed.
constexpr size_t kMostPreloadedBytes = 16 << 20;

// What LoadAnimation was asked for.
struct AnimationListEntry {
    std::string File;
    int First = 0, Last = 0;
    float Scale = 1;
    int Loop = 0;

    // Compares the request as it was made, not what it loads. For a file of 30 frames, a Last of
    // 29 and one of kToLastFrame give the same frames but two animations. File names that differ
    // only in case also count as different here, though AnimationFile takes them for one file.
    friend bool operator==(const AnimationListEntry&, const AnimationListEntry&) = default;
};

// An id indexes both. An animation never moves.
std::deque<Animation> AnimationList;
std::vector<AnimationListEntry> anilist;
size_t TotalAnimMem = 0;

// Most requests are for further frames of the file before.
const Bytes* AnimationFile(const std::string& name) {
    static std::string openName;
    static std::optional<Bytes> open;
    if (!open || !EqualsNoCase(name, openName)) {
        open = OpenDataFile(name);
        openName = name;
    }
    return open ? &*open : nullptr;
}

SystemPose ReadSystem(ByteReader& in, float scale) {
    const Vec3 position = in.FiniteXyz(), dof = in.FiniteXyz(), up = in.FiniteXyz();
    in.Skip(kXyzBytes);
    if (!in.Require(Length(dof) > 0 && Length(up) > 0, "a system has an axis of no length")) return {};
    return {position * scale, MakeUnitVectorR(dof, 21), MakeUnitVectorR(up, 22)};
}

// Leaves all vertices as floats.
Animation ReadAnimation(ByteReader& in, const AnimationListEntry& request) {
    Animation animation{.Looping = request.Loop != 0};
    const int framesInFile = in.I32();
    animation.nSystems = in.Count(kSystemBytes);
    animation.nVertices = in.Count(kXyzBytes);
    // The one extra vector is the anchor that ends each frame. With 10 vertices and 2 systems a
    // frame takes 11 * 12 + 2 * 48 = 228 bytes.
    const size_t frameBytes = (animation.nVertices + 1) * kXyzBytes + animation.nSystems * kSystemBytes;
    in.CheckCount(framesInFile, frameBytes);

    // In a file of 30 frames, First 10 with kToLastFrame gives last = 29, and so 20 frames.
    const int last = request.Last == kToLastFrame ? framesInFile - 1 : request.Last;
    in.Require(request.First >= 0 && last < framesInFile, "the frames asked for are not in the file");
    // With OnDamage::Note a failed check does not end the program, so this return must come before
    // the frame count and the offset are used. Damaged() also catches the failures of the checks
    // above.
    if (!in.Require(last >= request.First, "nframes <= 0 in MallocAnimation()") || in.Damaged()) return {};
    animation.nFrames = last - request.First + 1;

    in.Skip(request.First * frameBytes);
    // The cast comes before the product, which could overflow an int.
    animation.FloatVertices.reserve(static_cast<size_t>(animation.nFrames) * animation.nVertices);
    animation.Systems.reserve(static_cast<size_t>(animation.nFrames) * animation.nSystems);
    animation.Anchors.reserve(animation.nFrames);
    for (int frame = 0; frame < animation.nFrames; ++frame) {
        for (int i = 0; i < animation.nVertices; ++i) animation.FloatVertices.push_back(in.FiniteXyz() * request.Scale);
        for (int i = 0; i < animation.nSystems; ++i) animation.Systems.push_back(ReadSystem(in, request.Scale));
        animation.Anchors.push_back(in.FiniteXyz());
    }
    return animation;
}

void PackVertices(Animation& animation) {
    float radiusSq = 0;
    for (const Vec3 vertex : animation.FloatVertices) radiusSq = std::max(radiusSq, LengthSq(vertex));
    animation.Radius = Sqrt(radiusSq);

    if (animation.Radius >= kMaxFixedRadius) {
        std::printf("Use ShortvertexStruct!\n");
    } else {
        std::printf("Use FixedVertexStruct!\n");
        animation.FixedVertices.reserve(animation.FloatVertices.size());
        // The exchange empties FloatVertices, and the old floats are freed after the loop. One of
        // the two vectors therefore stays empty, and the sum below counts only the one in use. The
        // reserve above has to come first, while the size is still known.
        for (const Vec3 vertex : std::exchange(animation.FloatVertices, {})) {
            const Vec3 v = vertex * kFixedVertexScale;
            animation.FixedVertices.push_back({ToInt<int16_t>(v.X), ToInt<int16_t>(v.Y), ToInt<int16_t>(v.Z)});
        }
    }
    TotalAnimMem += std::span(animation.FloatVertices).size_bytes() + std::span(animation.FixedVertices).size_bytes();
    std::printf("TotalAnimMem=%zu\n", TotalAnimMem);
}

// The only place where the two lists grow. Both get one element for each call, which keeps an id
// valid for both.
int MallocAnimation(const AnimationListEntry& request, Animation animation) {
    if (anilist.size() == anilist.capacity()) {
        AllocateOrDie("out of mem", [] { anilist.reserve(anilist.size() + kListGrowth); });
        std::printf("resize size of anilist to %zu\n", anilist.capacity());
    }
    PackVertices(animation);
    AllocateOrDie("Could not allocate AnimationList.", [&] { AnimationList.push_back(std::move(animation)); });
    anilist.push_back(request);
    return static_cast<int>(anilist.size()) - 1;
}

// None for a missing file, and for a damaged one where that is not fatal.
std::optional<int> Serve(const AnimationListEntry& request, OnDamage onDamage) {
    const char* name = request.File.c_str();
    if (const auto known = std::ranges::find(anilist, request); known != anilist.end()) {
        const auto id = static_cast<int>(known - anilist.begin());
        std::printf("Recycled AnimationFile=%s %d %d Id=%d\n", name, request.First, request.Last, id);
        return id;
    }
    std::printf("AnimationFile=%s %d %d %f\n", name, request.First, request.Last, request.Scale);
    const Bytes* file = AnimationFile(request.File);
    if (!file) {
        std::printf("Animation file %s not found\n", name);
        return std::nullopt;
    }
    ByteReader in(*file, request.File, onDamage);
    Animation animation = AllocateOrDie("Could not allocate Animation.", [&] { return ReadAnimation(in, request); });
    if (in.Damaged()) return std::nullopt;
    return MallocAnimation(request, std::move(animation));
}

bool PreloadEntry(ByteReader& in) {
    // The members of a braced list are initialised from left to right, so these reads follow the
    // order in the file. The saved id is passed over because ids are given out afresh in the order
    // of loading; a later LoadAnimation finds the animation by its request.
    AnimationListEntry request{.File = in.Text(kNameField), .First = in.I32(), .Last = in.I32()};
    in.Skip(sizeof(int32_t)); // the id that it had
    request.Scale = in.FiniteF32();
    request.Loop = in.I32();
    if (in.Damaged()) return false;
    std::printf("Preload Ani: %s %d %d", request.File.c_str(), request.First, request.Last);
    return Serve(request, OnDamage::Note).has_value();
}

} // namespace

int LoadAnimation(int firstFrame, int lastFrame, std::string_view file, float scale, int loop) {
    const auto id = Serve({std::string(file), firstFrame, lastFrame, scale, loop}, OnDamage::Fatal);
    if (!id) FatalError("Animation file not found");
    return *id;
}

const Animation& GetAnimation(int id) { return AnimationList[id]; }

void AddAnimation(Project& project, int id) {
    const Animation& animation = GetAnimation(id);
    if (animation.nVertices > 0) {
        // Large() may have nothing to count until the project holds its objects, so they are
        // fetched first. An animation without vertices skips this, as it has no mesh to fit.
        GetObjects(project);
        if (!project.Large()) {
            std::printf("Not instantiated project in AddAnimation.\n");
            FatalError("Not instantiated project in AddAnimation.");
        }
        if (std::ssize(project.Large()->Vertices) != animation.nVertices) {
            std::printf("Animation does not fit project di=%d nv=%zu nanimvers=%d\n", project.Dataindex,
                        project.Large()->Vertices.size(), animation.nVertices);
            FatalError("Animation does not fit project.");
        }
    }
    AllocateOrDie("Could not add animation.", [&] { project.Animations.push_back(id); });
    // The radius only grows. A project of radius 5 given an animation of radius 8 gets 8 for both
    // values, and one of radius 3 then changes nothing. The camera pass culls by this radius, so
    // it has to cover the widest frame.
    if (project.Radius < animation.Radius) project.BaseRadius = project.Radius = animation.Radius;
}

void SaveAnimationList(std::string_view path) {
    ByteWriter out;
    // Holds the place of the count, which is known only after the loop has left out the long
    // names.
    out.I32(0);
    uint32_t count = 0;
    for (size_t id = 0; id < anilist.size(); ++id) {
        const AnimationListEntry& request = anilist[id];
        // The field holds 20 bytes with the end mark, so a name of 19 characters is saved and one
        // of 20 is left out.
        if (request.File.size() >= kNameField) continue;
        out.Text(request.File, kNameField);
        out.I32(request.First);
        out.I32(request.Last);
        out.U32(static_cast<uint32_t>(id));
        out.F32(request.Scale);
        out.I32(request.Loop);
        ++count;
    }
    out.PatchU32(0, count);
    std::ignore = WriteDataFile(path, out.Data()); // without it the next start is only slower
}

void PreloadAnimations(std::string_view path) {
    const auto file = OpenDataFile(path);
    if (!file) return;
    std::printf("Preload Animations List:\n");
    ByteReader in(*file, path, OnDamage::Note);
    const int count = in.Count(kListEntryBytes);
    bool sound = !in.Damaged();
    // The limit is tested before each entry, so the last one loaded may go past it. Stopping at
    // the limit leaves `sound` true, and the list is kept.
    for (int i = 0; sound && i < count && TotalAnimMem < kMostPreloadedBytes; ++i) sound = PreloadEntry(in);
    // One entry that is damaged, or whose animation file is missing, is enough to remove the whole
    // list. What was loaded before it stays in use.
    if (!sound) host::RemoveFile(path);
}
