// The lobby that owns a session: it keeps the list of players and the clock, and sends every game the same ticks,
// joins and leaves in the same order. Single player is such a session without a network.
#pragma once

#include "lobby/game_link.h"
#include "lobby/network.h"

#include <deque>

class HostLobby {
public:
    HostLobby(const Arguments& arguments, GameLink& game, Network* network);

    // Until the game is gone.
    void Run();

private:
    // A place in the games' tables of players. The first is this machine's.
    struct Seat {
        PeerId Peer = 0;
        PlayerInput Input;
        bool InputIsNew = false;
        int SilentTicks = 0;
        bool Vacated = false;
    };

    // Connected, but without a seat yet.
    struct Visitor {
        PeerId Peer = 0;
        double HelloDeadline = 0;
        std::optional<::Hello> Hello;
    };

    // A join holds the ticks until the host's game has sent everything, and is followed by a tick before the players
    // change again: on that tick all machines rebuild their worlds.
    enum class JoinStage { None, Asked, Admitted, OwesTick };

    void HandleGameMessage(const Message& message);
    void HandleNetworkEvent(const NetworkEvent& event);
    bool HandleGuestPacket(int index, ByteReader& in);
    std::optional<Farewell> HandleHello(Visitor& visitor, ByteReader& in);
    void Dismiss(PeerId peer, Farewell reason);

    void UpdateSeats();
    void StartJoin(const Visitor& visitor);
    void SendDueTicks();
    void SendTick();
    void SendTo(int index, int sender, MessageId id, const Bytes& payload = {});
    void Deliver(int index, ByteSpan messages);
    void Wait();
    int SeatCount() const { return static_cast<int>(Seats.size()); }

    const Arguments& Setup;
    GameLink& Game;
    Network* Net;
    std::vector<Seat> Seats{1};
    std::deque<Visitor> Visitors;
    JoinStage Join = JoinStage::None;
    bool TimeRuns = false;
    std::optional<double> NextTick; // none while the ticks are held
};
