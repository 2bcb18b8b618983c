/*
 * Wraps one ENet host and gives each connection an id of its own, because ENet uses its peer
 * objects again for later connections. Poll hands out one event at a time and keeps the table of
 * ids, which Send and Drop look up. Sent packets are queued until Flush or the next Poll puts them
 * on the wire.
 */
#include "lobby/network.h"

#include "base/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <enet/enet.h>

namespace {

constexpr size_t kChannels = 1;

void LimitSilence(ENetPeer* peer) {
    constexpr enet_uint32 kLongestSilence = 8000; // milliseconds
    // Zero keeps ENet's default for the number of tries. With both time limits equal, the
    // connection ends after eight seconds of unanswered packets, however many tries that took.
    enet_peer_timeout(peer, 0, kLongestSilence, kLongestSilence);
}

// ENet doubles the wait before each new try of a packet. One that is lost a few times in a row would hold up all that
// follow it for many seconds, and end the connection.
void KeepResendingPromptly(ENetPeer& peer) {
    constexpr enet_uint32 kSlack = 30; // milliseconds
    // With a round trip of 100 ms this is 100 + 50 + 30 = 180 ms.
    const enet_uint32 longest = peer.roundTripTime + peer.roundTripTime / 2 + kSlack;
    ENetList* unconfirmed = &peer.sentReliableCommands;
    for (auto* node = enet_list_begin(unconfirmed); node != enet_list_end(unconfirmed); node = enet_list_next(node)) {
        // The list node is the first member of the command, which is what makes this cast valid.
        auto* command = reinterpret_cast<ENetOutgoingCommand*>(node);
        if (command->roundTripTimeout <= longest) continue;
        command->roundTripTimeout = longest;
        // ENet looks for overdue packets only once nextTimeout has come. A time already past makes
        // it look at its next service, instead of at the end of the old, longer wait.
        peer.nextTimeout = command->sentTime;
    }
}

ENetHost* OpenSocket(const ENetAddress* address, size_t peers) {
    constexpr size_t kMostWaitingBytes = 1 << 20;
    ENetHost* host = enet_initialize() == 0 ? enet_host_create(address, peers, kChannels, 0, 0) : nullptr;
    if (host) {
        host->maximumPacketSize = kHeaderSize + kSendLimit;
        host->maximumWaitingData = kMostWaitingBytes;
    }
    return host;
}

} // namespace

std::unique_ptr<Network> Network::Listen(uint16_t port) {
    // Those who find the game full need a connection too, to be told so.
    constexpr size_t kConnections = 4 * kMaxPlayers;
    const ENetAddress address{ENET_HOST_ANY, port};
    ENetHost* host = OpenSocket(&address, kConnections);
    return host ? std::make_unique<Network>(host) : nullptr;
}

// Only starts to connect. Whether the host answers is told later by Poll, as a Connected or a
// Disconnected event.
std::unique_ptr<Network> Network::Connect(std::array<uint8_t, 4> address, uint16_t port) {
    ENetHost* host = OpenSocket(nullptr, 1);
    if (!host) return nullptr;
    auto network = std::make_unique<Network>(host);
    ENetAddress target{.port = port};
    // ENet keeps the address in network byte order, so the four parts are copied in the order in
    // which they are written.
    std::memcpy(&target.host, address.data(), address.size());
    ENetPeer* peer = enet_host_connect(host, &target, kChannels, 0);
    if (!peer) return nullptr;
    LimitSilence(peer);
    return network;
}

Network::~Network() {
    // Sends the notice at once and waits for no reply. It must come before the host is destroyed,
    // since the peers are part of it.
    for (const auto& [id, peer] : Peers) enet_peer_disconnect_now(peer, static_cast<enet_uint32>(Farewell::Left));
    enet_host_destroy(Host);
}

std::optional<NetworkEvent> Network::Poll() {
    ENetEvent event;
    // The zero makes this return at once; an error counts as no event.
    if (enet_host_service(Host, &event, 0) <= 0) return std::nullopt;
    const auto known = std::ranges::find(Peers, event.peer, [](const auto& entry) { return entry.second; });
    const PeerId id = known == Peers.end() ? 0 : known->first;

    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        LimitSilence(event.peer);
        event.peer->packetThrottleDeceleration = 0; // the traffic is small, and cannot be cut down
        // Counts up before use, so the first id is 1 and 0 stays free for unknown connections.
        Peers[++LastId] = event.peer;
        return NetworkEvent{NetworkEvent::Kind::Connected, LastId};
    }
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        Peers.erase(id);
        // The data is the number that the other side gave to its disconnect. After a timeout ENet
        // leaves it 0, which is NoAnswer.
        return NetworkEvent{NetworkEvent::Kind::Disconnected, id, {}, Farewell{event.data}};
    }
    // Only a received packet is left here. It belongs to the receiver, so it is copied and then
    // freed.
    Bytes packet(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return NetworkEvent{NetworkEvent::Kind::Packet, id, std::move(packet)};
}

void Network::Send(PeerId peer, ByteSpan packet) {
    const auto found = Peers.find(peer);
    if (found == Peers.end()) return;
    ENetPacket* made = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet once it is queued; only a refused one has to be freed here.
    if (made && enet_peer_send(found->second, 0, made) != 0) enet_packet_destroy(made);
}

void Network::Drop(PeerId peer, Farewell reason) {
    // Taking the entry out first makes the id unknown from now on, so dropping a connection again
    // does nothing.
    if (const auto entry = Peers.extract(peer)) enet_peer_disconnect(entry.mapped(), static_cast<enet_uint32>(reason));
}

// The flush comes first because it moves new packets to the list of unconfirmed ones, whose waits
// are then shortened. Unused peers have empty lists.
void Network::Flush() {
    enet_host_flush(Host);
    for (ENetPeer& peer : std::span(Host->peers, Host->peerCount)) KeepResendingPromptly(peer);
}

int Network::Socket() const { return Host->socket; }

std::optional<uint16_t> ChosenPort() {
    const char* setting = std::getenv("VARNOK_PORT");
    if (!setting || !*setting) return kDefaultPort;
    std::string_view text = setting;
    const int port = TakeInt(text).value_or(0);
    // Text left after the number means that it was not only a number: 80x is refused, as are 0 and
    // 70000. An empty setting counts as none and gives the default.
    return text.empty() && port > 0 && port <= UINT16_MAX ? std::optional<uint16_t>(port) : std::nullopt;
}
