#include "world/collision.h"

#include "base/fatal.h"
#include "world/bounds.h"
#include "world/hierarchy.h"
#include "world/land_collision.h"
#include "world/pair_collision.h"
#include "world/projects.h"
#include "world/upcalls.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <utility>

namespace {

// The grid repeats, so that projects 16384 units apart share a cell.
constexpr int kGridSide = 16;
constexpr int kCellShift = 10; // 1024 units

// A project that lies in one cell only meets each other project there once.
struct Entrant {
    ::Project* Project;
    bool InSeveralCells;
};
struct Cell {
    std::vector<Entrant> Moving, Static;
};
std::array<Cell, kGridSide * kGridSide> CollisionGrid;
// Whether the walk that filled it has also renewed the collision classes.
bool ClassesRenewed = false;

// One bit for each pair of projects, so that a pair is tested once however many cells it shares. The bits lie in a
// triangle whose side grows with the project table, but only a few hundred are set in a tick. So the positions of
// those are kept in a small open table, which stays in the cache where the whole triangle, megabytes of it touched at
// random, would not.
constexpr size_t kMatrixGrowth = 128;
size_t MatrixSide = 0;

// The slots that this tick has filled; clearing the whole table would take longer than the tests.
constexpr size_t kPairListGrowth = 128;
std::vector<size_t> PairList;

constexpr uint64_t kEmptySlot = 0; // a slot holds a position plus one
// A power of two of slots, at least twice the pair list's capacity.
std::vector<uint64_t> ClaimedPairs = std::vector<uint64_t>(2 * kPairListGrowth);

// Only the triangle below the diagonal is kept, so that the matrix grows at its end.
size_t BitsBeforeRow(size_t row) { return row * (row - 1) / 2; }

void ResizeCollisionMatrix() {
    for (const size_t slot : PairList) ClaimedPairs[slot] = kEmptySlot;
    PairList.clear();
    if (Pro.size() <= MatrixSide) return;

    MatrixSide = (Pro.size() / kMatrixGrowth + 1) * kMatrixGrowth;
    std::printf("Increasing matrix: PMax:%d Matrix:%zu\n", PMax(), MatrixSide);
}

// The slot that holds the key, else the free one where it belongs. Multiplying spreads neighbouring positions.
size_t SlotOf(uint64_t key) {
    constexpr uint64_t kSpread = 0x9e3779b97f4a7c15;
    const size_t last = ClaimedPairs.size() - 1;
    size_t slot = key * kSpread >> (64 - std::countr_zero(ClaimedPairs.size()));
    while (ClaimedPairs[slot] != kEmptySlot && ClaimedPairs[slot] != key) slot = (slot + 1) & last;
    return slot;
}

// Keeps the table at most half full, and the pair list pointing at the moved keys.
void GrowClaimedPairs() {
    if (ClaimedPairs.size() >= 2 * PairList.capacity()) return;
    const std::vector<uint64_t> old =
        std::exchange(ClaimedPairs, std::vector<uint64_t>(std::bit_ceil(2 * PairList.capacity())));
    for (size_t& slot : PairList) {
        const uint64_t key = old[slot];
        slot = SlotOf(key);
        ClaimedPairs[slot] = key;
    }
}

// False for a pair that was claimed before in this tick.
bool ClaimPair(const Project& a, const Project& b) {
    const auto [column, row] = std::minmax(a.ProInx, b.ProInx);
    const uint64_t key = BitsBeforeRow(row) + column + 1;
    size_t slot = SlotOf(key);
    if (ClaimedPairs[slot] == key) return false;

    if (PairList.size() == PairList.capacity()) {
        AllocateOrDie("Could not resize PairList.", [] {
            PairList.reserve(PairList.size() + kPairListGrowth);
            GrowClaimedPairs();
        });
        std::printf("Increasing pairmax: %zu %zu\n", PairList.size(), PairList.capacity());
        slot = SlotOf(key);
    }
    ClaimedPairs[slot] = key;
    PairList.push_back(slot);
    return true;
}

struct CellRange {
    int First, Last; // not yet wrapped into the grid
};

CellRange CellsBetween(float low, float high) {
    const int first = ToInt(low) >> kCellShift;
    return {first, std::min(ToInt(high) >> kCellShift, first + kGridSide - 1)};
}

void EnterIntoGrid(Project& project) {
    const Box box = SweptBox(project, project.Velocity);
    const CellRange columns = CellsBetween(box.Low.X, box.High.X);
    const CellRange rows = CellsBetween(box.Low.Z, box.High.Z);
    const bool inSeveralCells = columns.Last > columns.First || rows.Last > rows.First;
    for (int row = rows.First; row <= rows.Last; ++row) {
        for (int column = columns.First; column <= columns.Last; ++column) {
            Cell& cell = CollisionGrid[(row & (kGridSide - 1)) * kGridSide + (column & (kGridSide - 1))];
            auto& list = project.Flags.Has(ProjectFlag::Moving) ? cell.Moving : cell.Static;
            AllocateOrDie("out of mem", [&] { list.push_back({&project, inSeveralCells}); });
        }
    }
}

void ForgetContacts(Project& project) {
    project.GroundContact = project.GroundContact & Contact::Sliding;
    project.ContactCount = 0;
    project.ContactNormalSum = project.GroundVelocity = project.GroundAngularVelocity = {};
    project.StoodOnProject = kNoProject;
}

// Whether a project takes part depends also on its collision mesh, which lies apart from the record.
void PrefetchForGrid(const Project& project) {
    __builtin_prefetch(project.CollisionObject);
    if (project.CollisionClass.Has(CollisionBit::Excluded)) return;
    Prefetch(&project.BoxMin, project.BoxValid ? &project.CollisionDisplacement : &project.Right.R);
    __builtin_prefetch(&project.StoodOnProject);
}

// The projects of one cell, the moving ones first. Nearly all pairs are told apart by their footprints alone.
struct Occupant {
    ::Project* Project;
    ::Footprint Footprint;
    bool InSeveralCells;
};
std::vector<Occupant> Occupants;

void TakeFootprints(std::span<Occupant> occupants) {
    for (Occupant& occupant : occupants) occupant.Footprint = FootprintOf(*occupant.Project);
}

// A pair is claimed before its footprints are compared: apart in this cell, it is not tested again in a later one,
// even when a callback has moved one of them since. A pair that cannot meet again needs no claim to be told apart.
void TestFirstAgainstRest(std::span<Occupant> occupants) {
    const Occupant& first = occupants[0];
    for (const Occupant& other : occupants.subspan(1)) {
        const bool overlap = Overlap(first.Footprint, other.Footprint);
        if (!overlap && !(first.InSeveralCells && other.InSeveralCells)) continue;
        Project &a = *first.Project, &b = *other.Project;
        if (!MayCollide(a, b) || !ClaimPair(a, b) || !overlap) continue;
        // Callbacks and scripts may have given any project another velocity.
        if (TestPair(a, b)) TakeFootprints(occupants);
    }
}

void BuildPairs() {
    for (const Cell& cell : CollisionGrid) {
        if (cell.Moving.empty()) continue;
        AllocateOrDie("out of mem", [&] { Occupants.resize(cell.Moving.size() + cell.Static.size()); });
        auto occupant = Occupants.begin();
        for (const auto& list : {&cell.Moving, &cell.Static}) {
            for (const Entrant entrant : *list) {
                *occupant++ = {entrant.Project, FootprintOf(*entrant.Project), entrant.InSeveralCells};
            }
        }
        for (size_t i = 0; i < cell.Moving.size(); ++i) TestFirstAgainstRest(std::span(Occupants).subspan(i));
    }
}

void PushOut(Project& project) {
    if (!project.Flags.Has(ProjectFlag::Moving)) return;
    MoveProject(project, -project.CollisionDisplacement);
    project.CollisionDisplacement = {};
}

} // namespace

void BuildCollisionGrid(GridWalk walk) {
    ResizeCollisionMatrix();
    for (Cell& cell : CollisionGrid) {
        cell.Moving.clear();
        cell.Static.clear();
    }
    const bool renewing = walk == GridWalk::RenewingClasses;
    ClassesRenewed = renewing;
    ForEachActiveProject(
        [renewing](Project& project) {
            if (project.Owner) ClearTouchedObject(*project.Owner);
            if (!project.CollisionClass.Has(CollisionBit::Excluded)) {
                UpdateBoundingBox(project);
                EnterIntoGrid(project);
                ForgetContacts(project);
            }
            // Nothing above reads another project's class or changes what this one's depends on, so renewing each
            // one here comes to the same as renewing them all after the walk.
            if (renewing) UpdateProjectFlags(project);
        },
        PrefetchForGrid);
}

void CollideProjects() {
    if (!std::exchange(ClassesRenewed, false)) {
        ForEachActiveProject(UpdateProjectFlags, [](const Project& soon) {
            __builtin_prefetch(&soon.Flags);
            __builtin_prefetch(soon.CollisionObject);
        });
    }
    BuildPairs();
    DetectCollisions();
    ForEachActiveProject(PushOut, [](const Project& soon) {
        if (!soon.Flags.Has(ProjectFlag::Moving)) return;
        Prefetch(&soon.CollisionDisplacement, &soon.Position);
        __builtin_prefetch(&soon.Children);
    });
}
