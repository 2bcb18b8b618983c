/*
 * Remembers how the level's items stood, and brings taken items and lost vehicles back after a
 * fixed delay. Queue calls append an entry with its due tick, and ProcessDueRebirths takes entries
 * from the front once their time has come. Pending entries go to another machine as the ticks that
 * are left, and it adds them to its own counter. Items are named by their row in WorldItems, so
 * the machines must have added them in the same order. Outside respawn mode, no row is added and
 * the two queue calls do nothing.
 */
#include "game/session/rebirth.h"

#include "actors/placement.h"
#include "base/fatal.h"
#include "game/flow/restart.h"
#include "game/interface/items.h"
#include "game/session/lobby_link.h"
#include "game/session/session.h"
#include "world/hierarchy.h"
#include "world/object_database.h"
#include "world/world_objects.h"

#include <algorithm>
#include <cstdio>

namespace {

// This must stay below 16384, the reach of the 14 tick bits on the wire.
constexpr int kRebirthTicks = 1638; // 45 seconds
// The count is tested with the new item included, so the table holds at most 511 rows. Their
// indices fit easily into 11 bits.
constexpr int kWorldItemLimit = 512;
constexpr size_t kMostPending = 127;

// The fields of an entry on the wire, from the lowest bit.
constexpr int kIndexBits = 11, kKindBits = 7, kTickBits = 14;
// All seven kind bits set, 127, marks an item. Actor types have to stay below it.
constexpr int kWorldItemKind = (1 << kKindBits) - 1;

struct WorldItem {
    int Dataindex = 0;
    Vec3 Position;
    Vec3 Dof, Up, Right;
};

struct Rebirth {
    int Index = 0; // a row of WorldItems, or the order number of a vehicle's marker
    int Kind = 0;  // an actor type, or kWorldItemKind
    int DueTick = 0;
};

std::vector<WorldItem> WorldItems;
std::vector<Rebirth> Rebirths; // the oldest first

// -1 for an item that does not stand where the level put one of its type.
int FindWorldItemRow(const Project& item) {
    const auto found = std::ranges::find_if(WorldItems, [&](const WorldItem& row) {
        // The positions are compared exactly. An item that has not moved still has the very floats
        // that were copied into its row, and the slightest shift makes it a stranger.
        return row.Dataindex == item.Dataindex && row.Position == item.Position.R;
    });
    return found == WorldItems.end() ? -1 : static_cast<int>(found - WorldItems.begin());
}

Project& PlaceWorldItem(const WorldItem& row) {
    Project& item = GetProject(GetDataIndexName(row.Dataindex));
    SetProjectPosition(item, row.Position);
    item.Dof.R = row.Dof;
    item.Up.R = row.Up;
    item.Right.R = row.Right;
    ClearItemMotion(item);
    return item;
}

// An item that has an owner or hangs on another project does not count.
bool LiesAbout(const Project& project) {
    return project.Flags.Has(ProjectFlag::WorldItem) && !project.Owner && !project.Mother;
}

void RebirthVehicle(int index, int kind, int dueTick) {
    const auto isSame = [&](const Rebirth& pending) { return pending.Index == index && pending.Kind == kind; };
    // A second request for the same thing is dropped, and the first due tick stands.
    if (std::ranges::any_of(Rebirths, isSame)) return;
    if (Rebirths.size() == kMostPending) FatalError("RebirthVehicle() out of space");
    Rebirths.push_back({index, kind, dueTick});
}

void BringBack(const Rebirth& rebirth) {
    if (rebirth.Kind == kWorldItemKind) {
        const Project& item = PlaceWorldItem(WorldItems[rebirth.Index]);
        if (!item.Flags.Has(ProjectFlag::WorldItem)) FatalError("Rebirth %s no item", GetDataIndexName(item.Dataindex));
    } else {
        // The entry holds an order number, which is turned back into an index into Pro only now.
        const Project& marker = *Pro[FindOrderProjecIndex(rebirth.Index)];
        NewVehicle(static_cast<ActorType>(rebirth.Kind), marker.LandFace, marker.Position.R);
    }
}

uint32_t PackRebirth(const Rebirth& rebirth) {
    // An overdue entry is sent with 0 ticks left, since a negative number would not fit the field.
    const auto ticks = static_cast<uint32_t>(std::max(rebirth.DueTick - gPacketCounter, 0));
    if (rebirth.Index >> kIndexBits) FatalError("SendRebirths(2)");
    if (rebirth.Kind >> kKindBits) FatalError("SendRebirths(3)");
    if (ticks >> kTickBits) FatalError("SendRebirths(1)");
    // Row 5 as an item with 1000 ticks left becomes 5 + 127 * 2048 + 1000 * 262144 = 262404101.
    // The three fields fill the 32 bits exactly.
    return rebirth.Index | rebirth.Kind << kIndexBits | ticks << (kIndexBits + kKindBits);
}

Rebirth UnpackRebirth(uint32_t bits) {
    return {.Index = static_cast<int>(bits % (1 << kIndexBits)),
            .Kind = static_cast<int>((bits >> kIndexBits) % (1 << kKindBits)),
            .DueTick = gPacketCounter + static_cast<int>(bits >> (kIndexBits + kKindBits))};
}

// A machine that joins has loaded the level with all its items standing: what stands on a taken item's spot goes. The
// camera may pass through the spot, but the game cannot go on without it.
void FreeTakenItem(int row) {
    for (Project* project = ActiveProjects; project; project = project->ActiveNext) {
        // The walk ends with the first match, so it does not step on from a project that has just
        // been freed.
        if (project != &Camera() && project->Position.R == WorldItems[row].Position) return FreeProject(project);
    }
}

} // namespace

// The result is also an index into the two flag slots of RecreateAllItems, so a third name here
// needs a third slot there.
int FlagNumberOf(const Project& project) {
    static constinit TypeName kFlags[] = {"flaga", "flagb"};
    for (int flag = 0; flag < std::ssize(kFlags); ++flag) {
        if (kFlags[flag].Matches(project)) return flag;
    }
    return -1;
}

void AddWorldItem(Project& item) {
    if (!RespawnMode) return;
    const int count = static_cast<int>(WorldItems.size()) + 1;
    if (count >= kWorldItemLimit) FatalError("Max: nWorldItems=%d >= %d\n", count, kWorldItemLimit);
    WorldItems.push_back({item.Dataindex, item.Position.R, item.Dof.R, item.Up.R, item.Right.R});
}

void QueueVehicleRebirth(Player& vehicle) {
    if (!RespawnMode) return;
    for (const Project* marker = ActiveProjects; marker; marker = marker->ActiveNext) {
        // The marker is a project without vertices at exactly the spot where the vehicle was
        // created. If there is none, the vehicle does not come back.
        if (marker->nTotalVertices != 0 || marker->Position.R != vehicle.StartPosition) continue;
        // Other projects without a mesh, such as the camera, may pass through the same point.
        if (!GetWorldObjectNode(marker->ProInx)) continue;
        const int order = FindProjectOrder(marker->ProInx);
        // The order number has to lead back to the same marker, because BringBack will find it
        // that way.
        if (const int found = FindOrderProjecIndex(order); found != marker->ProInx) {
            FatalError("Order=%d newinx=%d inx=%d", order, found, marker->ProInx);
        }
        return RebirthVehicle(order, static_cast<int>(vehicle.Type), gPacketCounter + kRebirthTicks);
    }
}

void QueueWorldItemRebirth(const Project& item) {
    // An item that goes outside a tick is not queued.
    if (!RespawnMode || !InTick) return;
    const int row = FindWorldItemRow(item);
    if (row >= 0) RebirthVehicle(row, kWorldItemKind, gPacketCounter + kRebirthTicks);
}

void ProcessDueRebirths() {
    // Testing the front is enough for entries queued here: they all wait equally long, so their
    // due ticks rise along the queue.
    while (!Rebirths.empty() && gPacketCounter >= Rebirths.front().DueTick) {
        // The entry is copied and taken out before it is acted on, so a new request for the same
        // thing would not be dropped as a duplicate.
        const Rebirth due = Rebirths.front();
        Rebirths.erase(Rebirths.begin());
        BringBack(due);
    }
}

void SendRebirths(int to) {
    for (std::span<const Rebirth> rest = Rebirths; !rest.empty();) {
        const size_t count = std::min(rest.size(), kRebirthsPerMessage);
        ByteWriter out;
        out.U8(static_cast<uint8_t>(count));
        for (const Rebirth& rebirth : rest.first(count)) out.U32(PackRebirth(rebirth));
        // Each message is padded to the same size, and the count at its start tells how many
        // entries are real. An empty queue sends nothing.
        out.Zeros(kRebirthMessageSize - out.Size());
        DP_SendMessage(to, DP_REBIRTH, out.Data());
        rest = rest.subspan(count);
    }
}

void ReceiveRebirths(ByteReader& in) {
    for (int count = in.CheckCount(in.U8(), sizeof(uint32_t)); count > 0; --count) {
        const Rebirth rebirth = UnpackRebirth(in.U32());
        if (rebirth.Kind == kWorldItemKind) {
            // The row is checked before FreeTakenItem and, later, BringBack use it as an index.
            in.CheckIndex(rebirth.Index, WorldItems.size(), "the world item");
            if (GetNetModeBit1()) FreeTakenItem(rebirth.Index);
        } else {
            in.CheckIndex(rebirth.Kind, kActorTypeCount, "the vehicle type");
        }
        RebirthVehicle(rebirth.Index, rebirth.Kind, rebirth.DueTick);
    }
}

// Frees whatever lies about, then places it anew in the order of the rows, with the flags last.
// The resulting order thus does not depend on what happened in play. Items that were taken have no
// mark in standing and stay away.
void RecreateAllItems() {
    std::vector<bool> standing;
    AllocateOrDie("recreateallitems() out of mem", [&] { standing.resize(WorldItems.size()); });
    std::array<std::optional<WorldItem>, 2> flags;

    ForEachActiveProject([&](Project& item) {
        if (!LiesAbout(item)) return;
        // Flags are tested before the rows, because they keep the position they have now instead
        // of returning to the level's.
        if (const int flag = FlagNumberOf(item); flag >= 0) {
            // A fresh state supplies the default orientation, so a flag that lay tilted stands
            // straight again.
            const ProjectState upright;
            flags[flag] = {item.Dataindex, item.Position.R, upright.Dof.R, upright.Up.R, upright.Right.R};
        } else if (const int row = FindWorldItemRow(item); row >= 0) {
            standing[row] = true;
        } else {
            // Dropped in play. The newcomer does not know of it, so it goes for good.
            std::printf("RecreateAllItems() %s ProInx=%d\n", GetDataIndexName(item.Dataindex), item.ProInx);
        }
        // By now the row is marked or the flag's data copied, so nothing below needs the old
        // project.
        FreeProject(item);
    });
    for (size_t row = 0; row < WorldItems.size(); ++row) {
        if (standing[row]) PlaceWorldItem(WorldItems[row]);
    }
    for (const std::optional<WorldItem>& flag : flags) {
        if (flag) PlaceWorldItem(*flag);
    }
}
