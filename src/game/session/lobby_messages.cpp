/*
 * Checks the size of a message and passes it to the code that carries it out. CheckSize runs ahead
 * of the switch, so handlers of the messages in the table get a payload of a permitted length,
 * while messages with no rule pass it unchecked. VehiclesReady outlives the message that sets it:
 * it keeps the vehicles from being built twice, and its change also ends the running loop in
 * DispatchLobbyMessages.
 */
#include "game/session/lobby_messages.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/session/join.h"
#include "game/session/lobby_link.h"
#include "game/session/part_info.h"
#include "game/session/player_info.h"
#include "game/session/players.h"
#include "game/session/rebirth.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "world/random_table.h"
#include "world/world_objects.h"

#include <cstdio>

bool VehiclesReady = false;

namespace {

// A rule with one number asks for exactly that size, since Most starts out equal to Least.
struct SizeRule {
    MessageId Id;
    const char* Name;
    size_t Least, Most = Least;
};

// The item message has a 2-byte head and 2 bytes for each item, so 32 items give the upper bound
// of 66.
constexpr SizeRule kSizeRules[] = {
    {DP_WANTTOJOIN, "DP_WANTTOJOIN", kJoinRequestSize},
    {DP_NEWREDPLAYER, "DP_NEWREDPLAYER", 1},
    {DP_NEWPLAYER, "DP_NEWPLAYER", kNewPlayerInfoSize},
    {DP_GAMEINFO, "DP_GAMEINFO", kGameInfoSize},
    {DP_PLAYERITEMMESSAGE, "DP_PLAYERITEMMESSAGE", 2, 2 + 2 * kItemsPerMessage},
    {DP_PLAYERSTATUS, "DP_PLAYERSTATUS", kPlayerStatusSize},
    {DP_REBIRTH, "DP_REBIRTH", kRebirthMessageSize},
};

// What a lobby may report about the host. The game shows none of it.
struct {
    bool HostFrozen = false, HostUnfrozen = false;
} Reported;

void CheckSize(const Message& message) {
    const size_t size = message.Payload.size();
    for (const SizeRule& rule : kSizeRules) {
        if (rule.Id == message.Id && (size < rule.Least || size > rule.Most)) FatalError("%s size error", rule.Name);
    }
}

// A game that is a whole ring behind cannot get back in step.
void ReceiveTickInput(ByteReader& in) {
    if (QueueTickInput(ReadTickInput(in))) return;
    std::printf("Lobby message %d: the tick ring is full\n", DP_TICKINPUT);
    std::fflush(stdout);
    SetSessionStop(SessionStop::RingFull);
}

// A second one would build every vehicle of the world again.
void ReceiveCreateVehicles() {
    if (VehiclesReady) return;
    VehiclesReady = true;
    CreateWorldVehicles();
}

void ReceivePlayerLeft(ByteReader& in) {
    const int index = in.CheckIndex(in.U8(), PlayersTable.size(), "the leaving player");
    in.Require(index != LocalPlayerIndex, "it removes this game's own player");
    // Ticks that were queued before this message run with the player still in the table.
    RunPendingTicks();
    DeletePlayer(PlayersTable[index], Record::Free);
    // The players behind the one who left move down by one: when player 1 leaves, the local player
    // at 3 is found at 2.
    if (index < LocalPlayerIndex) --LocalPlayerIndex;
    DP_SendMessage(kHostIndex, DP_UNFROZEN);
    std::fflush(stdout);
}

void ReceiveUnfreezeRequest() {
    // A machine above the host's index passes the request on to the host; otherwise time is
    // unfrozen here.
    LocalPlayerIndex > kHostIndex ? DP_SendMessage(kHostIndex, DP_REQUESTUNFREEZE) : UnfreezeTime();
}

} // namespace

void HandleLobbyMessage(const Message& message) {
    CheckSize(message);
    ByteReader in(message.Payload, Format("Lobby message %d", message.Id));
    switch (message.Id) {
    case DP_TICKINPUT: return ReceiveTickInput(in);
    case DP_TICKPERMIT: return PermitTick();
    case DP_WANTTOJOIN: return WantToJoin(message.Peer, in);
    case DP_NOPROTOCOL: return SetSessionStop(SessionStop::NoProtocol);
    case DP_GAMEFULL: return SetSessionStop(SessionStop::GameFull);
    case DP_CREATEVEHICLES: return ReceiveCreateVehicles();
    case DP_NEWREDPLAYER: return AddRedPlayer(in.U8());
    case DP_NEWPLAYER: return ReceiveNewPlayer(in);
    case DP_PARTINFO: return SetPartInfo(in);
    case DP_PLAYERLEFT: return ReceivePlayerLeft(in);
    case DP_GAMEINFO: return ReceiveGameInfo(in);
    case DP_DELETEWORLD: return GotDeleteWorld();
    case DP_WORLDCOMPLETE: return GotWorldComplete();
    case DP_HOSTFROZEN: Reported.HostFrozen = true; return;
    case DP_HOSTUNFROZEN: Reported.HostUnfrozen = true; return;
    case DP_SYNCRANDOM: SyncRandom(); return;
    case DP_PLAYERITEMMESSAGE: return ReceivePlayerItems(in);
    case DP_PLAYERSTATUS: return ReceivePlayerStatus(in);
    case DP_REBIRTH: return ReceiveRebirths(in);
    case DP_REQUESTUNFREEZE: return ReceiveUnfreezeRequest();
    // An unknown message is dropped, and the session goes on.
    default: return;
    }
}
