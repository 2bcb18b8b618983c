// The lobby's end of the pipes. Nothing here ever waits for the game.
#pragma once

#include "game/session/protocol.h"
#include "host/pipes.h"

class GameLink {
public:
    // Closes the two ends that are the game's.
    GameLink(host::Pipe toGame, host::Pipe toLobby);

    // Whole messages. What the pipe cannot take now goes with a later Wait.
    void Send(ByteSpan messages);
    std::optional<Message> Receive();
    // Returns early when the game, or that socket, has something to say.
    void Wait(double seconds, int socket = -1);

    // The game has said goodbye, or has ended.
    bool IsGone() const { return Gone; }
    // It has left about two seconds of ticks unread.
    bool IsBehind() const;

private:
    void Flush();

    int WriteEnd, ReadEnd;
    Bytes Outgoing, Incoming;
    bool Gone = false;
};
