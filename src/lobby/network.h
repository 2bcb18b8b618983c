// Reliable, ordered packets between lobbies, over one UDP socket.
#pragma once

#include "lobby/packets.h"

#include <map>
#include <memory>

struct _ENetHost;
struct _ENetPeer;

// Names one connection and is never given to another.
using PeerId = uint64_t;

struct NetworkEvent {
    enum class Kind { Connected, Packet, Disconnected };

    Kind What;
    PeerId Peer = 0;
    Bytes Packet;
    Farewell Reason = Farewell::NoAnswer;
};

class Network {
public:
    // None when the socket cannot be had.
    static std::unique_ptr<Network> Listen(uint16_t port);
    static std::unique_ptr<Network> Connect(std::array<uint8_t, 4> address, uint16_t port);

    explicit Network(_ENetHost* host) : Host(host) {}
    // Tells everybody that this side has left.
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // Also resends and notices silence, so it is due at least every kServiceInterval.
    std::optional<NetworkEvent> Poll();
    static constexpr double kServiceInterval = 0.01;

    // These two pass over a connection that has ended.
    void Send(PeerId peer, ByteSpan packet);
    // What still comes from it afterwards has the id 0, as has a connection that never came about.
    void Drop(PeerId peer, Farewell reason);

    void Flush();
    int Socket() const;

private:
    _ENetHost* Host;
    std::map<PeerId, _ENetPeer*> Peers;
    PeerId LastId = 0;
};

// VARNOK_PORT, or the default. None when that variable holds no port number.
std::optional<uint16_t> ChosenPort();
