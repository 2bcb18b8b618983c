/*
 * Runs one loop between two partners: requests from the game go to the host, and packets from the
 * host go to the game. Each packet is checked to the end before any of it is passed on, and one
 * that permits ticks is answered with the player's input. The loop ends when the game goes, the
 * connection ends or a packet is malformed.
 */
#include "lobby/guest_lobby.h"

#include "lobby/controls.h"

namespace {

// How many ticks a packet of the host permits; none unless it consists of whole messages.
std::optional<int> CountTicks(ByteSpan packet) {
    int ticks = 0;
    while (!packet.empty()) {
        if (MissingBytes(packet) > 0) return std::nullopt;
        // Given a bare header, MissingBytes tells the length of the payload.
        const size_t size = kHeaderSize + MissingBytes(packet.first(kHeaderSize));
        ticks += UnpackMessage(packet.first(size)).Id == DP_TICKPERMIT;
        packet = packet.subspan(size);
    }
    return ticks;
}

} // namespace

std::optional<Farewell> RunGuestLobby(const Arguments& arguments, GameLink& game, Network& network) {
    // No connection has the id 0, so a request made before the host is connected is passed over by
    // Send.
    PeerId host = 0;
    while (!game.IsGone()) {
        while (const std::optional<Message> message = game.Receive()) {
            const Bytes request{static_cast<uint8_t>(GuestPacket::RequestUnfreeze)};
            if (message->Id == DP_REQUESTUNFREEZE) network.Send(host, request);
        }
        while (const std::optional<NetworkEvent> event = network.Poll()) {
            if (event->What == NetworkEvent::Kind::Disconnected) return event->Reason;
            if (event->What == NetworkEvent::Kind::Connected) {
                host = event->Peer;
                network.Send(host,
                             PackHello({.Rules = arguments.Rules, .Team = arguments.Team, .Name = arguments.Name}));
                continue;
            }
            const std::optional<int> ticks = CountTicks(event->Packet);
            if (!ticks) return Farewell::Malformed;
            // The host takes a guest's silence to mean that its game has stopped reading.
            if (*ticks > 0 && !game.IsBehind()) network.Send(host, PackInput(ReadControls()));
            // The packet goes on whole, and one input has answered it even if it permits several
            // ticks.
            game.Send(event->Packet);
        }
        network.Flush();
        game.Wait(Network::kServiceInterval, network.Socket());
    }
    return std::nullopt;
}
