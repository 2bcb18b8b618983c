/*
 * Draws a ribbon behind a moving project. StartAirTrace hangs an unseen carrier on the shell and
 * links a ribbon effect to it by project index. AirTraceTick then keeps the head pair of vertices
 * at the carrier and, once that has moved far enough, passes every pair's place down to the next.
 * When the carrier goes inactive, the tick callback changes to FadeTrace. All ribbons share one
 * vertex order, taken from the first ribbon's mesh, so they must all use the same mesh.
 */
#include "actors/effects/trace.h"

#include "actors/effects/effect.h"
#include "world/hierarchy.h"
#include "world/memory.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kFadeTicks = 24;

struct TraceRecord : ProjectExtension {
    float HalfWidth = 0;
    // Compared with a squared distance: 1000 lays a segment about every 31.6 units.
    float Step = 0;
    float FadeStep = 0; // alpha a tick
    int Filled = 1;     // pairs laid since the ribbon was started; 0 while it is out of range
};

ChunkPool<TraceRecord, 64> TracePool;

// The ribbon's vertices, pair by pair from its head at the carrier.
struct VertexPair {
    // Indices into the mesh's Vertices.
    size_t Left, Right;
};
std::vector<VertexPair> TraceSortedVert;

TraceRecord& GetTrace() { return TracePool.Take("GetTrace Out of mem\n"); }
void PutTrace(TraceRecord& record) { TracePool.Give(record); }

void ReleaseTraceRecord(Project& ribbon) {
    PutTrace(*static_cast<TraceRecord*>(ribbon.Extension));
    ribbon.Extension = nullptr;
}

// The Release pointer serves as the type tag that makes the cast valid, so it must be set on each
// new record.
TraceRecord* TraceRecordOf(const Project& ribbon) {
    const bool isTrace = ribbon.Extension && ribbon.Extension->Release == ReleaseTraceRecord && ribbon.Large();
    return isTrace ? static_cast<TraceRecord*>(ribbon.Extension) : nullptr;
}

void SortTraceVertices(const Object* mesh) {
    if (!mesh || mesh->Faces.empty()) FatalError("No Air trace object\n");
    const std::span<Vertex*> vertices = mesh->Vertices;
    if (vertices.size() % 2 != 0) FatalError("AirTrace to short?\n");
    std::vector<size_t> order(vertices.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting along Z puts the two vertices of one cross-section next to each other.
    std::ranges::stable_sort(order, {}, [&](size_t i) { return vertices[i]->R.Z; });
    for (size_t i = 0; i < order.size(); i += 2) {
        // The vertex with negative X goes left: X values of 1 and -1 are swapped, -1 and 1 stay.
        if (vertices[order[i]]->R.X >= 0) std::swap(order[i], order[i + 1]);
        TraceSortedVert.push_back({order[i], order[i + 1]});
    }
}

Vec3& PlaceOf(const Project& ribbon, size_t vertex) { return ribbon.Large()->Vertices[vertex]->R; }

void LayPair(const Project& ribbon, const TraceRecord& record, VertexPair pair, Vec3 centre) {
    const Vec3 halfWidth = Pro[ribbon.LinkedEffect]->Right.R * record.HalfWidth;
    PlaceOf(ribbon, pair.Right) = centre + halfWidth;
    PlaceOf(ribbon, pair.Left) = centre - halfWidth;
}

void ResetTraceVertices(const Project& ribbon, TraceRecord& record) {
    if (TraceSortedVert.empty()) FatalError(" TraceSortedVert list = NULL\n");
    for (const VertexPair pair : TraceSortedVert) LayPair(ribbon, record, pair, {});
    record.Filled = 1;
}

// Moves the ribbon's origin up to its head, and every pair one place down the ribbon.
void LaySegment(Project& ribbon, TraceRecord& record, Vec3 advance) {
    const int pairs = static_cast<int>(TraceSortedVert.size());
    // Filled passes pairs + 1 once and then rests at pairs + 2. With 8 pairs, a ribbon hidden by
    // distance shows again at the ninth segment, when no stale pair is left.
    if (record.Filled == pairs + 1) SetFlags(ribbon, ProjectFlag::Drawn);
    ribbon.Position.R += advance;
    // Taking the advance off again keeps the laid vertices where they were in the world.
    for (Vertex* vertex : ribbon.Large()->Vertices) vertex->R -= advance;
    // Runs from the tail to the head, so that each place is read before it is overwritten.
    for (int k = pairs - 1; k > 0; --k) {
        PlaceOf(ribbon, TraceSortedVert[k].Left) = PlaceOf(ribbon, TraceSortedVert[k - 1].Left);
        PlaceOf(ribbon, TraceSortedVert[k].Right) = PlaceOf(ribbon, TraceSortedVert[k - 1].Right);
    }
    record.Filled = std::min(record.Filled + 1, pairs + 2);
}

uint8_t AlphaOf(const Project& ribbon) { return ribbon.Large()->Faces[0]->Alpha; }

void FadeTrace(Project& ribbon) {
    const TraceRecord* record = TraceRecordOf(ribbon);
    if (!record) return;
    const bool seen = ribbon.DisplayedObject && IsNearCamera(ribbon.Position.R);
    SetProjectAlpha(ribbon, seen ? ToInt<uint8_t>(AlphaOf(ribbon) - record->FadeStep) : 0);
}

void AirTraceTick(Project& ribbon) {
    TraceRecord* record = TraceRecordOf(ribbon);
    if (!record) return;
    const Project& carrier = *Pro[ribbon.LinkedEffect];
    if (!carrier.IsActive()) {
        SetLifetime(ribbon, kFadeTicks);
        // Taken before any fading: an alpha of 50 gives about 2.08 a tick.
        record->FadeStep = static_cast<float>(AlphaOf(ribbon)) / kFadeTicks;
        ribbon.TickCallback = FadeTrace;
        return;
    }
    const Vec3 head = WorldPositionOf(carrier);
    if (IsFarFromCamera(head)) {
        // Makes the ribbon start afresh on its return.
        record->Filled = 0;
        ClearFlags(ribbon, ProjectFlag::Drawn);
        return;
    }
    if (record->Filled == 0) ResetTraceVertices(ribbon, *record);
    const Vec3 advance = head - ribbon.Position.R;
    // The head follows the carrier on every tick, also between segments.
    LayPair(ribbon, *record, TraceSortedVert[0], advance);
    if (LengthSq(advance) >= record->Step) LaySegment(ribbon, *record, advance);
}

// An unseen child of the shell: the ribbon can tell from it when the shell is gone.
Project& SpawnSparksCarrier(Project& shell, Vec3 offset) {
    Project& carrier = SpawnEffect("sparks", kImmortal, {}, ProjectFlag::Drawn);
    PlaceAtProject(carrier, shell, offset);
    BindChildToProject(shell, carrier);
    return carrier;
}

Project& CreateTrace(const Project& carrier, float step, float halfWidth) {
    Project& ribbon =
        SpawnEffect("AirTrac", kImmortal, ProjectFlag::NotLit | ProjectFlag::KeepsObjects, ProjectFlag::Rotating);
    if (TraceSortedVert.empty()) SortTraceVertices(ribbon.Large());
    ribbon.GravityFactor = 0;
    ribbon.TickCallback = AirTraceTick;
    ribbon.ViewDistanceFactor = 5000;
    ribbon.LinkedEffect = carrier.ProInx;
    ribbon.Radius = TraceSortedVert.size() * step * 1.4142f;
    ribbon.Position.R = WorldPositionOf(carrier);

    TraceRecord& record = GetTrace();
    record.Release = ReleaseTraceRecord;
    record.HalfWidth = halfWidth;
    record.Step = step;
    ribbon.Extension = &record;
    // Needs the link to the carrier and the half width, so both are set before this.
    ResetTraceVertices(ribbon, record);
    return ribbon;
}

} // namespace

void StartAirTrace(Project& shell, const AirTrace& trace) {
    if (!HasEffects(kTrailEffects)) return;
    Project& ribbon = CreateTrace(SpawnSparksCarrier(shell, trace.Offset), trace.Step, trace.HalfWidth);
    SetProjectFaceStyle(ribbon, trace.Alpha, kGlowingFaces, trace.Colour);
}

bool IsAirTrace(const Project& project) { return TraceRecordOf(project) != nullptr; }

// For use when no ribbon holds a record any more, since the pool is replaced as a whole. The
// shared vertex order stays.
void ResetTracePool() { TracePool = {}; }

size_t TracePoolSize() { return TracePool.Capacity(); }
