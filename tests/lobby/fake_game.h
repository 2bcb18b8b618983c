// A stand-in for the game, with a real lobby process at the other end of its pipes.
#pragma once

#include "game/session/protocol.h"
#include "host/pipes.h"
#include "host/process.h"

constexpr int kHostMode = (NetMode::Host | NetMode::AddressFormA).Raw();
constexpr int kGuestMode = (NetMode::Join | NetMode::AddressFormA).Raw();

class FakeGame {
public:
    // Starts the lobby and says that the level is loaded and time is frozen.
    explicit FakeGame(int mode = kSinglePlayerMode, int level = 128);
    ~FakeGame() { Close(); }

    void Send(MessageId id, int to = kHostIndex, const Bytes& payload = {});
    std::optional<Message> Receive(double seconds = 20);
    // Passes over other messages; a test fails when none with that id comes.
    Message Await(MessageId id);
    // All that comes in that time.
    std::vector<Message> Collect(double seconds);
    // As a host's game: answers the next join request.
    void Admit();

    // None when the lobby is still running after that time.
    std::optional<int> LobbyExitCode(double seconds = 20);
    void Close();

    host::Pipe ToGame, ToLobby;
    host::Process Lobby;

private:
    Bytes Incoming;
};

TickInput TickOf(const Message& message);
