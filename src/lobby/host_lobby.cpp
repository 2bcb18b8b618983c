/*
 * Each round takes in what the game and the guests have said, then changes the list of players,
 * then sends the ticks that are due, then sleeps. A connection starts as a visitor, moves to a
 * seat after a good hello, and leaves a vacated seat behind until the games are told. The position
 * in Seats is the player's number in every game, so seats are added and removed only in
 * UpdateSeats, which stands still from the start of a join until the tick that completes it.
 */
#include "lobby/host_lobby.h"

#include "host/clock.h"
#include "lobby/controls.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kTickSeconds = 1 / kTicksPerSecond;
constexpr double kSecondsForHello = 5;
// Less than a game's ring of ticks holds.
constexpr int kMostSilentTicks = SecondsToTicks(10);
// A guest that floods the socket still leaves time for the ticks.
constexpr int kMostEventsAtOnce = 256;

Bytes PackJoinRequest(const Hello& hello) {
    ByteWriter out;
    out.Text(hello.Name, kPlayerNameSize);
    out.U8(hello.Team);
    return out.Data();
}

// The rest of what a game sends is meant for its lobby.
bool BuildsWorld(MessageId id) {
    constexpr MessageId kIds[] = {DP_GAMEINFO,     DP_NEWPLAYER,    DP_PARTINFO, DP_PLAYERITEMMESSAGE,
                                  DP_NEWREDPLAYER, DP_PLAYERSTATUS, DP_REBIRTH};
    return std::ranges::count(kIds, id) > 0;
}

} // namespace

// Keeps a reference to the arguments and the link, and the pointer to the network, so all of them
// must outlive it. A null network means that no guest can ever come.
HostLobby::HostLobby(const Arguments& arguments, GameLink& game, Network* network)
    : Setup(arguments), Game(game), Net(network) {}

void HostLobby::Run() {
    while (!Game.IsGone()) {
        while (const std::optional<Message> message = Game.Receive()) HandleGameMessage(*message);
        for (int i = 0; Net && i < kMostEventsAtOnce; ++i) {
            const std::optional<NetworkEvent> event = Net->Poll();
            if (!event) break;
            HandleNetworkEvent(*event);
        }
        UpdateSeats();
        SendDueTicks();
        Wait();
    }
}

// No event tells that the game has read enough to lift a hold, so a held lobby looks again after
// 0.05 seconds at most. With a network the sleep is never longer than the service interval.
void HostLobby::Wait() {
    constexpr double kWhileHeld = 0.05;
    const double untilTick = NextTick ? *NextTick - host::Now() : kWhileHeld;
    if (!Net) return Game.Wait(untilTick);
    Net->Flush();
    Game.Wait(std::min(untilTick, Network::kServiceInterval), Net->Socket());
}

// --- What the host's game says

void HostLobby::HandleGameMessage(const Message& message) {
    // The host's own player needs no DP_WANTTOJOIN; its game is given the team directly.
    if (message.Id == DP_RESETSESSION) {
        SendTo(kHostIndex, kHostIndex, DP_CREATEVEHICLES);
        SendTo(kHostIndex, kHostIndex, DP_NEWREDPLAYER, {Setup.Team});
    } else if (message.Id == DP_FROZEN) {
        TimeRuns = false;
    } else if (message.Id == DP_UNFROZEN) {
        TimeRuns = true;
        // The game says this after every leave too, so only one that follows the joiner's admission ends the join.
        if (Join == JoinStage::Admitted) Join = JoinStage::OwesTick;
    } else if (BuildsWorld(message.Id) && message.Peer != kHostIndex && message.Peer < SeatCount()) {
        // Here Peer names the receiver. The check against SeatCount keeps Deliver inside Seats.
        SendTo(message.Peer, kHostIndex, message.Id, message.Payload);
        if (message.Id == DP_NEWREDPLAYER && Join == JoinStage::Asked) Join = JoinStage::Admitted;
    }
}

// --- What the guests say

void HostLobby::HandleNetworkEvent(const NetworkEvent& event) {
    // The host's seat and vacated seats have the peer 0 as well. Without this line a late packet
    // from a dropped connection would be taken for the host's own input.
    if (event.Peer == 0) return;
    if (event.What == NetworkEvent::Kind::Connected) {
        return Visitors.push_back({event.Peer, host::Now() + kSecondsForHello});
    }
    if (event.What == NetworkEvent::Kind::Disconnected) return Dismiss(event.Peer, event.Reason);

    ByteReader in(event.Packet, "packet", OnDamage::Note);
    if (const auto seat = std::ranges::find(Seats, event.Peer, &Seat::Peer); seat != Seats.end()) {
        if (!HandleGuestPacket(static_cast<int>(seat - Seats.begin()), in)) Dismiss(event.Peer, Farewell::Malformed);
    } else if (const auto visitor = std::ranges::find(Visitors, event.Peer, &Visitor::Peer);
               visitor != Visitors.end()) {
        if (const std::optional<Farewell> refusal = HandleHello(*visitor, in)) Dismiss(event.Peer, *refusal);
    }
}

std::optional<Farewell> HostLobby::HandleHello(Visitor& visitor, ByteReader& in) {
    // A visitor that has said hello must wait quietly for its seat; a second packet ends its
    // connection.
    if (visitor.Hello || GuestPacket{in.U8()} != GuestPacket::Hello) return Farewell::Malformed;
    const Hello hello = ReadHello(in);
    // Asked before the checks for damage, since a hello of another version may have another
    // layout. Such a guest is then told the real reason.
    if (hello.Version != kLobbyVersion) return Farewell::OtherVersion;
    if (in.Damaged() || !in.AtEnd() || hello.Team > kAutomaticTeam) return Farewell::Malformed;
    if (hello.Rules != Setup.Rules) return Farewell::OtherRules;
    // From here on the deadline no longer counts, and UpdateSeats may pick this visitor.
    visitor.Hello = hello;
    return std::nullopt;
}

bool HostLobby::HandleGuestPacket(int index, ByteReader& in) {
    const GuestPacket kind{in.U8()};
    if (kind == GuestPacket::RequestUnfreeze && in.AtEnd()) {
        // While time runs it would change nothing, and a flood of them would bury the host's game.
        if (!TimeRuns && !Game.IsBehind()) SendTo(kHostIndex, index, DP_REQUESTUNFREEZE);
        // A request that is passed over is still a proper packet, so the guest stays.
        return true;
    }
    // The size is checked first, so the read below cannot run short.
    if (kind != GuestPacket::Input || in.Remaining() != kPlayerInputSize) return false;
    Seat& seat = Seats[index];
    const PlayerInput input = ReadPlayerInput(in);
    // InputIsNew means that no tick has used the stored input yet. Two packets between ticks with
    // turns of 10 and 5 leave 15; after a tick the new input simply replaces the old one.
    seat.Input = seat.InputIsNew ? MergeInputs(seat.Input, input) : input;
    seat.InputIsNew = true;
    seat.SilentTicks = 0;
    return true;
}

// The seat is only marked, not erased: the games still count this player, and erasing it here
// would shift the numbers of those behind it, perhaps in the middle of a tick. Its peer becomes 0,
// so what is sent to it meanwhile goes nowhere. Iterators into Visitors are no longer valid after
// this call.
void HostLobby::Dismiss(PeerId peer, Farewell reason) {
    std::printf("lobby: a guest is gone: %s\n", Explain(reason));
    Net->Drop(peer, reason);
    std::erase_if(Visitors, [&](const Visitor& visitor) { return visitor.Peer == peer; });
    if (const auto seat = std::ranges::find(Seats, peer, &Seat::Peer); seat != Seats.end()) {
        *seat = {.Vacated = true};
    }
}

// --- Joins and leaves

void HostLobby::UpdateSeats() {
    const auto isMute = [](const Visitor& visitor) { return !visitor.Hello && host::Now() > visitor.HelloDeadline; };
    // One in each round is enough, and the search must start anew after Dismiss.
    if (const auto mute = std::ranges::find_if(Visitors, isMute); mute != Visitors.end()) {
        Dismiss(mute->Peer, Farewell::NoAnswer);
    }
    if (Join != JoinStage::None) return;

    // Goes from the last seat to the first, so that an erased seat does not move one that is still
    // to be looked at. With seats 1 and 3 vacated, the games hear of 3, then of 1, and the player
    // in seat 2 becomes 1.
    for (int leaver = SeatCount() - 1; leaver > kHostIndex; --leaver) {
        if (!Seats[leaver].Vacated) continue;
        for (int index = 0; index < SeatCount(); ++index) {
            SendTo(index, kHostIndex, DP_PLAYERLEFT, {static_cast<uint8_t>(leaver)});
        }
        Seats.erase(Seats.begin() + leaver);
    }

    // Visitors stand in order of arrival, so the first with a hello is served first. It is turned
    // away from a full game even during a pause, but can join only while time runs.
    const auto next = std::ranges::find_if(Visitors, [](const Visitor& visitor) { return visitor.Hello.has_value(); });
    if (next == Visitors.end()) return;
    if (SeatCount() == kMaxPlayers) {
        Dismiss(next->Peer, Farewell::GameFull);
    } else if (TimeRuns) {
        StartJoin(*next);
        Visitors.erase(next);
    }
}

void HostLobby::StartJoin(const Visitor& visitor) {
    // The seat does not exist yet, so SeatCount is the number it will get: with seats 0 and 1
    // taken, the request names 2. Adding the seat first would name 3.
    SendTo(kHostIndex, SeatCount(), DP_WANTTOJOIN, PackJoinRequest(*visitor.Hello));
    Seats.push_back({.Peer = visitor.Peer});
    Join = JoinStage::Asked;
}

// --- Ticks

// Each tick is due a fixed time after the one before, however late that was sent. A pause is not made up for.
void HostLobby::SendDueTicks() {
    // Asked again before each tick, because sending one can put the game behind. OwesTick does not
    // hold the ticks, as it waits for one.
    const auto isHeld = [&] {
        return !TimeRuns || Join == JoinStage::Asked || Join == JoinStage::Admitted || Game.IsBehind();
    };
    if (!NextTick && !isHeld()) {
        NextTick = host::Now() + kTickSeconds;
        host::TakeInputSample(); // of the pause
    }
    // Now two and a half intervals past the due time, this sends three ticks in a row, unless a
    // hold comes between.
    for (; NextTick && !isHeld() && host::Now() >= *NextTick; *NextTick += kTickSeconds) SendTick();
    // Forgetting the due time makes the next tick come a full interval after the hold, instead of
    // all the missed ones at once.
    if (isHeld()) NextTick.reset();
}

void HostLobby::SendTick() {
    Seats[kHostIndex].Input = ReadControls();
    TickInput tick{.PlayerCount = static_cast<uint8_t>(SeatCount())};
    for (int index = 0; index < SeatCount(); ++index) {
        Seat& seat = Seats[index];
        tick.Players[index] = seat.Input; // the last one again when a new one is late
        seat.InputIsNew = false;
        // Only guests with a connection are counted, and each input sets the count back to zero.
        // Dismiss keeps the seat, so the loop and PlayerCount still agree.
        if (seat.Peer != 0 && ++seat.SilentTicks > kMostSilentTicks) Dismiss(seat.Peer, Farewell::TooSlow);
    }
    // A second loop, because the tick must hold everybody's input before the first copy goes out.
    for (int index = 0; index < SeatCount(); ++index) Deliver(index, PackTick(index, tick));
    // This is the tick that a join owes, so the players may change again.
    Join = JoinStage::None;
}

void HostLobby::SendTo(int index, int sender, MessageId id, const Bytes& payload) {
    Deliver(index, PackMessage({static_cast<uint8_t>(index), static_cast<uint8_t>(sender), id, payload}));
}

// Net may be null here only when the host's seat is the only one, and that seat never uses it.
void HostLobby::Deliver(int index, ByteSpan messages) {
    index == kHostIndex ? Game.Send(messages) : Net->Send(Seats[index].Peer, messages);
}
