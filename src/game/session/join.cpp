/*
 * Brings a machine into a running game by sending it a snapshot of the host's world, and rebuilds
 * the players on the receiving side. WantToJoin freezes time, sends counters, players, parts and
 * items, and only then adds the newcomer, so the snapshot holds the players from before. The
 * receiving functions depend on that order: parts and items name players that must already exist.
 * When a host sends its players again, GotDeleteWorld empties the world and dispatches messages
 * from inside its own handler until GotWorldComplete sets the shared WorldComplete flag.
 */
#include "game/session/join.h"

#include "base/fatal.h"
#include "game/flow/restart.h"
#include "game/interface/interface.h"
#include "game/interface/items.h"
#include "game/session/lobby_link.h"
#include "game/session/part_info.h"
#include "game/session/player_info.h"
#include "game/session/players.h"
#include "game/session/rebirth.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "platform/media/keyboard.h"
#include "platform/shell/main_window.h"
#include "world/object_database.h"

#include <algorithm>

namespace {

bool WorldComplete = false;

constexpr int GetNetVersion() { return 2; }

// In their order in the message.
std::array<uint16_t*, 6> SharedCounters() {
    // Pointers, so that SendGameInfo and ReceiveGameInfo walk the same list and cannot differ in
    // order.
    TeamCounters &a = Teams[kTeamA], &b = Teams[kTeamB];
    return {&a.Score, &a.Deaths, &b.Score, &b.Deaths, &a.Points, &b.Points};
}

// A bit for each flag, by its number, that the joiner is not to find standing. That goes for a carried flag, and in
// capture the flag for one that is gone and not yet raised again: the joiner's world stands up both flags, and on the
// tick after a capture it would keep one that the host is about to raise anew.
uint16_t CarriedFlags() {
    constexpr uint16_t kBoth = 0b11;
    uint16_t carried = 0, present = 0;
    for (const Project* project = ActiveProjects; project; project = project->ActiveNext) {
        const int flag = FlagNumberOf(*project);
        if (flag < 0) continue;
        present |= 1 << flag;
        if (project->Mother && !project->Flags.Has(ProjectFlag::CanBeHit)) carried |= 1 << flag;
    }
    // With flag 0 carried and flag 1 gone, carried and present are both 0b01, so the result in
    // capture is 0b01 | 0b10 = 0b11; in other modes it stays 0b01.
    return GameModeByte == GameMode::CaptureTheFlag ? carried | (kBoth & ~present) : carried;
}

// Eight 16-bit values, namely six counters, the flags and the version, make the 16 bytes of
// kGameInfoSize.
void SendGameInfo(int to) {
    ByteWriter out;
    for (const uint16_t* counter : SharedCounters()) out.U16(*counter);
    out.U16(CarriedFlags());
    out.U16(GetNetVersion());
    DP_SendMessage(to, DP_GAMEINFO, out.Data());
}

// Humans keep their index; the others are numbered on from kFirstNotUsedWireIndex, by which
// ReceiveNewPlayer tells the two apart. The sum must fit the message's single byte.
int WireIndexOf(const Player& player) {
    if (const int human = HumanIndexOf(player); human >= 0) return human;
    const int other = NotUsedIndexOf(player);
    if (other < 0 || kFirstNotUsedWireIndex + other > UINT8_MAX) FatalError("WantToJoin PlayerIndex not found!");
    return kFirstNotUsedWireIndex + other;
}

void SendPlayers(int to) {
    constexpr size_t kPartsPerMessage = 6;
    ByteWriter parts;
    const auto sendParts = [&] {
        DP_SendMessage(to, DP_PARTINFO, parts.Data());
        parts = {};
    };
    for (const Player* player = GetOrderedPlayers(); player; player = player->Next) {
        const NewPlayerInfo info = FillNewPlayerInfo(*player, WireIndexOf(*player));
        ByteWriter out;
        WriteNewPlayerInfo(out, info);
        // Goes out before any of its parts can, because SetPartInfo requires the player of a part
        // to exist.
        DP_SendMessage(to, DP_NEWPLAYER, out.Data());
        if (!HasOwnPose(*player)) continue;

        for (int part = 0; part < player->nProjects; ++part) {
            if (PartOf(*player, part).Flags.Has(ProjectFlag::Shadow)) continue;
            WritePartInfo(parts, FillPartInfo(*player, info.WireIndex, part));
            // A message may mix parts of several players. Nine parts in all make one message of 6
            // and one of 3, which the last line sends.
            if (parts.Size() == kPartsPerMessage * kPartInfoSize) sendParts();
        }
    }
    if (parts.Size() > 0) sendParts();
}

// Seventy items go out as 32, 32 and 6; for a player who holds nothing no message is sent.
void SendPlayerItems(int to) {
    for (int index = 0; index < nPlayers(); ++index) {
        for (std::span<Project* const> items = HeldItems(*PlayersTable[index]); !items.empty();) {
            const size_t count = std::min(items.size(), kItemsPerMessage);
            ByteWriter out;
            out.U8(static_cast<uint8_t>(index));
            out.U8(static_cast<uint8_t>(count));
            for (const Project* item : items.first(count)) out.U16(static_cast<uint16_t>(item->Dataindex));
            DP_SendMessage(to, DP_PLAYERITEMMESSAGE, out.Data());
            items = items.subspan(count);
        }
    }
}

// All machines add the player at this point of their message stream.
void AdmitPlayer(const std::string& name, uint8_t team) {
    AddRedPlayer(team);
    const Player& joiner = *PlayersTable.back();
    SetPlayerStatus(joiner, name, 0, 0);
    for (int index = kHostIndex + 1; index < nPlayers(); ++index) {
        DP_SendMessage(index, DP_NEWREDPLAYER, {&joiner.Team, 1});
        SendPlayerStatus(index);
    }
}

} // namespace

void WantToJoin(int joiner, ByteReader& request) {
    const std::string name = request.Text(kPlayerNameSize);
    const uint8_t team = request.U8();
    // The lobby holds the ticks by itself, until it hears that time runs again.
    TimeFrozen = true;
    GodMode = false;
    if (joiner < nPlayers()) return UnfreezeTime();
    request.Require(joiner == nPlayers() && joiner < kMaxPlayers, "the joiner is not the next player");

    // The ticks that are waiting run first, so that the snapshot shows the world after them.
    RunPendingTicks();
    DeleteWrecks();
    SendGameInfo(joiner);
    SendPlayers(joiner);
    SendPlayerItems(joiner);
    AdmitPlayer(name, team);
    for (const Player* player = GetOrderedPlayers(); player; player = player->Next) {
        if (IsVehicle(*player) && player->HitPoints <= 0) FatalError("WantToJoin while vehicle is dead");
    }
    SendRebirths(joiner);

    if (!TimeFrozen) FatalError("Time not freezed in WantToJoin()");
    UnfreezeTime();
    WorldChanged = true;
}

void ReceiveGameInfo(ByteReader& in) {
    for (uint16_t* counter : SharedCounters()) *counter = in.U16();
    const uint16_t carried = in.U16();
    if (const int version = in.U16(); version != GetNetVersion()) {
        FatalError("Wrong Varnok version. Server version: %d Your version: %d\nPlease update the game.", version,
                   GetNetVersion());
    }
    ForEachActiveProject([&](Project& project) {
        const int flag = FlagNumberOf(project);
        // A flag that can be hit here but has its bit set by the host is removed. With bits of
        // 0b10 only flag 1 goes.
        if (flag >= 0 && (carried >> flag & 1) && project.Flags.Has(ProjectFlag::CanBeHit)) FreeProject(project);
    });
}

void ReceiveNewPlayer(ByteReader& in) {
    const NewPlayerInfo info = ReadNewPlayerInfo(in);
    const bool human = info.WireIndex < kFirstNotUsedWireIndex;
    in.Require(!human || info.Type == ActorType::Red, "a human player is of another type");
    RunPendingTicks();
    gPacketCounter = info.Tick;
    // A resent player replaces the one under the same index; the record is kept, since the same
    // index is fetched again below.
    if (Player* old = PlayerOfWireIndex(info.WireIndex); old && IsListed(*old)) DeletePlayer(old, Record::Keep);

    Player& player = human ? FetchPlayer(info.WireIndex) : FetchNotUsedPlayer(info.WireIndex - kFirstNotUsedWireIndex);
    CreatePlayer(player, info.Type, info.StartPosition);
    UnpackNewPlayerInfo(player, info);
    WorldChanged = true;
}

void ReceivePlayerItems(ByteReader& in) {
    const int index = in.CheckIndex(in.U8(), PlayersTable.size(), "the player");
    for (int count = in.CheckCount(in.U8(), sizeof(uint16_t)); count > 0; --count) {
        const int dataindex = in.CheckIndex(in.U16(), OpenObjectsDat(), "the item's type");
        AddPlayerItemByIndex(index, GetProject(GetDataIndexName(dataindex)));
    }
}

void GotDeleteWorld() {
    static bool resending = false;
    // The loop below handles messages while this one is still being handled, so a second
    // DP_DELETEWORLD would arrive here inside the first call.
    if (resending) FatalError("Should not be here in GotDeleteWorld()");
    resending = true;
    RunPendingTicks();
    DebugNote("Lost connection - trying to connect again");

    const int humans = nPlayers(), others = nNotUsedPlayers();
    for (Player* player = GetOrderedPlayers(); player; player = player->Next) player->DeleteFunc = nullptr;
    while (Player* player = GetOrderedPlayers()) DeletePlayer(player, Record::Free);
    // AdoptIndex ignores an index that is not above the present one, so without this reset a lower
    // index that comes with the resent players would not be taken.
    LocalPlayerIndex = -1;

    // WorldComplete is cleared first, or the value left by an earlier resend would end the loop at
    // once.
    for (WorldComplete = false; !WorldComplete && !SessionStopped(); DispatchLobbyMessages()) {
        ReadKeyboard();
        if (KeyDown(Key::Escape)) FatalError("Break from GotDeleteWorld()");
        WaitForLobby();
    }
    resending = false;
    if (SessionStopped()) return;

    // The resent world must have as many players as the deleted one, and must include this
    // machine's own.
    if (nPlayers() != humans || nNotUsedPlayers() != others || !LocalPlayer()) FatalError("GotDeleteWorld Error2");
    ReattachRiders();
    DebugNote("Reestablished connection");
}

void GotWorldComplete() {
    RunPendingTicks();
    WorldChanged = WorldComplete = true;
}
