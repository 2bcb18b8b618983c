// What comes through the pipe to the game, and over the network to its lobby.
#include "fuzz/formats.h"

#include "fuzz/stages.h"
#include "game/session/lobby_link.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "host/clock.h"
#include "lobby/guest_lobby.h"
#include "lobby/host_lobby.h"

#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <unistd.h>

namespace {

// Every format here uses this one name, and the readers fetch their input by it.
constexpr const char* kFile = "messages.bin";

// A last one that is cut short is left out: the game would only wait for the rest.
std::vector<Message> SplitMessages(ByteSpan bytes) {
    std::vector<Message> messages;
    while (MissingBytes(bytes) == 0) {
        // Given the header alone, MissingBytes tells the size of the payload: with a payload of 12
        // bytes, the message takes kHeaderSize + 12. The loop condition has already shown that
        // this many bytes are there.
        const size_t size = kHeaderSize + MissingBytes(bytes.first(kHeaderSize));
        messages.push_back(UnpackMessage(bytes.first(size)));
        bytes = bytes.subspan(size);
    }
    return messages;
}

// The reverse of SplitMessages. Messages lie back to back without a separator, since each header
// tells where its message ends.
Bytes JoinMessages(std::span<const Message> messages) {
    ByteWriter out;
    for (const Message& message : messages) out.Append(PackMessage(message));
    return out.Data();
}

// --- The game's side

Bytes TakeSent() {
    Bytes sent;
    host::ReadPipe(Lobby.ToLobby.ReadEnd, sent, SIZE_MAX);
    return sent;
}

// All the messages are in the pipe before the game is asked to dispatch any, so it can read from
// one on to the next.
void Deliver(std::span<const Message> messages) {
    host::OfferToPipe(Lobby.ToGame.WriteEnd, JoinMessages(messages));
    DispatchLobbyMessages();
}

void ReadMessages() {
    TakeOverLevel();
    std::vector<Message> messages = SplitMessages(FileBytes(kFile));
    for (size_t i = 0; i < messages.size(); ++i) {
        // No lobby reads the game's answers here, so they are taken out before each message and do
        // not pile up in the pipe.
        TakeSent();
        if (messages[i].Id == DP_DELETEWORLD) {
            // The game now reads on by itself, and would wait for the world's end until the player gives up.
            messages.push_back({.Id = DP_GAMEFULL});
            // This message and all that follow go in together, with the added one last. If it is
            // at index 2 of 5, four are delivered. The span is made after push_back, which may
            // move the vector's storage.
            Deliver(std::span(messages).subspan(i));
            break;
        }
        Deliver({&messages[i], 1});
    }
    AsTickOrFrame(RunPendingTicks);
    PlayOn();
}

// The loop takes the first player until none is left, so it relies on DeletePlayer unlinking the
// one it is given.
void ReadJoin() {
    while (Player* earlier = GetOrderedPlayers()) DeletePlayer(earlier, Record::Free);
    LocalPlayerIndex = -1;
    ReadMessages();
}

// The peer is the current number of players, the next index when they are numbered from 0.
Message JoinRequest() { return {0, static_cast<uint8_t>(nPlayers()), DP_WANTTOJOIN, Bytes(kJoinRequestSize, 1)}; }

// What the host has for one who joins now, as that one's lobby would pass it on.
std::vector<Message> WorldForJoiner() {
    const Message request = JoinRequest();
    // Throws away what was sent earlier, so that the next TakeSent holds only the answer to this
    // request.
    TakeSent();
    Deliver({&request, 1});
    std::vector<Message> world = SplitMessages(TakeSent());
    std::erase_if(world, [&](const Message& message) { return message.Peer != request.Peer; });
    // Turns the direction round: a message for peer 1 becomes one with OwnIndex 1 that comes from
    // the host.
    for (Message& message : world) message.OwnIndex = std::exchange(message.Peer, kHostIndex);
    return world;
}

Inputs HostSeeds(const Bytes&) {
    const Message tick{0, 0, DP_TICKINPUT, PackTickInput({.PlayerCount = static_cast<uint8_t>(nPlayers())})};
    Inputs seeds{PackMessage(JoinRequest()), JoinMessages({{tick, {0, 0, DP_PLAYERLEFT, {1}}}})};
    // One seed for each id in the range, with twelve zero bytes as its payload.
    for (uint8_t id = DP_TICKINPUT; id <= DP_REQUESTUNFREEZE; ++id)
        seeds.push_back(PackMessage({0, 0, MessageId{id}, Bytes(12)}));
    std::vector<Message> world = WorldForJoiner();
    for (Message& message : world) {
        // These were made for a joiner. As seeds for the host they carry the host's own index
        // instead.
        message.OwnIndex = kHostIndex;
        seeds.push_back(PackMessage(message));
    }
    return seeds;
}

Inputs JoinSeeds(const Bytes&) { return {JoinMessages(WorldForJoiner())}; }

constexpr InputFormat kHostMessages[] = {{kFile, ReadMessages, HostSeeds}};
constexpr InputFormat kJoinMessages[] = {{kFile, ReadJoin, JoinSeeds}};

// --- The lobby's side. It runs on a thread, with real connections. Each message of the input is a step.

enum Step : uint8_t { Connect, SendPacket, Leave, SendDatagram, GameSays, kSteps };

constexpr std::array<uint8_t, 4> kLoopback{127, 0, 0, 1};
constexpr double kMoment = 0.0005;

// Network::Listen(0) leaves the choice of port to the system, so it has to be asked of the socket.
uint16_t PortOf(const Network& network) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(network.Socket(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// One who talks to the lobby.
struct Partner {
    std::unique_ptr<Network> Net;
    // Zero until the connection stands, which is what AwaitConnection tests.
    PeerId Peer = 0;

    void Serve() {
        while (const std::optional<NetworkEvent> event = Net ? Net->Poll() : std::nullopt) {
            if (event->What == NetworkEvent::Kind::Connected) Peer = event->Peer;
        }
    }
    void AwaitConnection() {
        // Tries 100 times, 0.5 ms apart, so it gives up after about 50 ms and leaves Peer at 0.
        for (int i = 0; i < 100 && Peer == 0; ++i, host::Sleep(kMoment)) Serve();
    }
};

void Perform(const Message& step, Partner& partner, uint16_t port, int gamePipe) {
    const sockaddr_in lobby{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr{htonl(INADDR_LOOPBACK)}};
    // Any value gives a step: an OwnIndex of 7 is 7 % 5 = 2, Leave.
    const auto kind = static_cast<Step>(step.OwnIndex % kSteps);
    // Needs no connection, so it comes before the return for a partner without one.
    if (kind == GameSays) host::OfferToPipe(gamePipe, PackMessage(step));
    if (kind == Connect && !partner.Net) {
        partner.Net = Network::Connect(kLoopback, port);
        partner.AwaitConnection();
    }
    if (!partner.Net) return;
    if (kind == SendPacket) partner.Net->Send(partner.Peer, step.Payload);
    if (kind == SendDatagram) {
        // Written straight to the socket, so the lobby's port gets the payload just as it stands
        // in the input.
        sendto(partner.Net->Socket(), step.Payload.data(), step.Payload.size(), 0,
               reinterpret_cast<const sockaddr*>(&lobby), sizeof lobby);
    }
    partner.Serve();
    // Last, because Serve still uses the connection. It also resets Peer, so a later Connect
    // starts afresh.
    if (kind == Leave) partner = {};
}

template <Role kRole>
void TalkToLobby() {
    constexpr size_t kMostSteps = 40;
    constexpr double kTwoTicks = 2 / kTicksPerSecond;
    // One partner more than there can be players.
    std::array<Partner, kMaxPlayers + 1> partners;
    // A guest needs a host to connect to, so partner 0 must listen before the next statement asks
    // for its port.
    if (kRole == Role::Guest) partners[0].Net = Network::Listen(0);
    const auto network =
        kRole == Role::Host ? Network::Listen(0) : Network::Connect(kLoopback, PortOf(*partners[0].Net));

    const host::Pipe toGame = host::OpenPipe(1 << 16).value(), toLobby = host::OpenPipe(1 << 16).value();
    // Duplicates of the game's two ends, which stay open whatever becomes of the originals given
    // to GameLink.
    host::Pipe games{dup(toGame.ReadEnd), dup(toLobby.WriteEnd)};
    GameLink game(toGame, toLobby);
    const Arguments arguments{.Role = kRole};
    std::jthread lobby([&] {
        kRole == Role::Host ? HostLobby(arguments, game, network.get()).Run()
                            : static_cast<void>(RunGuestLobby(arguments, game, *network));
    });

    // Waits only after the lobby's thread has started, so that the other end is being served
    // meanwhile.
    if (kRole == Role::Guest) partners[0].AwaitConnection();
    std::vector<Message> steps = SplitMessages(FileBytes(kFile));
    steps.resize(std::min(steps.size(), kMostSteps));
    for (const Message& step : steps) {
        Perform(step, partners[step.Peer % partners.size()], PortOf(*network), games.WriteEnd);
        // Only GameSays sends the Id on. For other steps DP_TICKPERMIT just asks for a longer
        // pause, as the input packet in GuestSeeds does.
        host::Sleep(step.Id == DP_TICKPERMIT ? kTwoTicks : kMoment);
    }
    // The closed end is what tells the lobby that the game is gone, so it must come before the
    // join. The other ends are closed after it, as the thread may still use them.
    host::ClosePipeEnd(games.WriteEnd);
    lobby.join();
    for (int end : {games.ReadEnd, toGame.WriteEnd, toLobby.ReadEnd}) host::ClosePipeEnd(end);
}

// In these steps the first field is the step and the second the partner. The second seed stops
// right after the hello.
Inputs GuestSeeds(const Bytes&) {
    const Message resume{GameSays, 0, DP_UNFROZEN};
    return {JoinMessages({{resume,
                           {Connect, 1},
                           {SendPacket, 1, {}, PackHello({})},
                           {GameSays, 1, DP_NEWREDPLAYER, {0}},
                           resume,
                           {SendPacket, 1, DP_TICKPERMIT, PackInput({})},
                           {SendPacket, 1, {}, {static_cast<uint8_t>(GuestPacket::RequestUnfreeze)}},
                           {SendDatagram, 1, {}, Bytes(16)},
                           {Leave, 1}}}),
            JoinMessages({{{Connect, 1}, {SendPacket, 1, {}, PackHello({})}}})};
}

// Partner 0 is the host and is already connected, so no Connect is needed. The bare Leave is its
// own.
Inputs LobbyHostSeeds(const Bytes&) {
    return {JoinMessages({{{SendPacket, 0, {}, PackTick(1, {})}, {GameSays, 0, DP_REQUESTUNFREEZE}, {Leave}}})};
}

// The seeds cross over: the host's lobby is fed what guests send, and the guest's what a host
// sends.
constexpr InputFormat kLobby[] = {{kFile, TalkToLobby<Role::Host>, GuestSeeds},
                                  {kFile, TalkToLobby<Role::Guest>, LobbyHostSeeds}};

} // namespace

constexpr Formats kHostMessageFormats = kHostMessages, kJoinMessageFormats = kJoinMessages, kLobbyFormats = kLobby;
