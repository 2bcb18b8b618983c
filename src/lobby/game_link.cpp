/*
 * Keeps a queue for each direction, because a pipe may take or give only part of a message at a
 * time. Send and Wait both push out what is queued, and Receive builds up one message over as many
 * calls as it needs.
 */
#include "lobby/game_link.h"

#include <utility>

GameLink::GameLink(host::Pipe toGame, host::Pipe toLobby) : WriteEnd(toGame.WriteEnd), ReadEnd(toLobby.ReadEnd) {
    host::ClosePipeEnd(toGame.ReadEnd);
    host::ClosePipeEnd(toLobby.WriteEnd);
}

void GameLink::Send(ByteSpan messages) {
    Outgoing.insert(Outgoing.end(), messages.begin(), messages.end());
    Flush();
}

void GameLink::Flush() {
    const std::optional<size_t> taken = host::OfferToPipe(WriteEnd, Outgoing);
    Gone = Gone || !taken;
    Outgoing.erase(Outgoing.begin(), Outgoing.begin() + static_cast<std::ptrdiff_t>(taken.value_or(0)));
}

std::optional<Message> GameLink::Receive() {
    // Goes round again after each read, since the length of the rest is known only once the header
    // is there. An unfinished message stays in Incoming for the next call.
    while (const size_t missing = MissingBytes(Incoming)) {
        const size_t had = Incoming.size();
        if (!host::ReadPipe(ReadEnd, Incoming, missing)) Gone = true;
        if (Incoming.size() == had) return std::nullopt;
    }
    const Message message = UnpackMessage(std::exchange(Incoming, {}));
    if (message.Id == DP_LEAVELEVEL || message.Id == DP_FAREWELL) Gone = true;
    return message;
}

void GameLink::Wait(double seconds, int socket) {
    // Poll skips a negative descriptor. The write end is watched only while something is queued;
    // otherwise a pipe with room would end each wait at once.
    pollfd watched[] = {{.fd = ReadEnd, .events = POLLIN},
                        {.fd = socket, .events = POLLIN},
                        {.fd = Outgoing.empty() ? -1 : WriteEnd, .events = POLLOUT}};
    if (!Gone) host::WaitForEvents(watched, seconds);
    Flush();
}

bool GameLink::IsBehind() const {
    constexpr size_t kBytesPerTick = 2 * kHeaderSize + kTickInputSize;
    return Outgoing.size() + host::BytesInPipe(WriteEnd) > SecondsToTicks(2) * kBytesPerTick;
}
