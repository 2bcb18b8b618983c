/*
 * Plays the game's part against a real lobby process. The constructor opens one pipe for each
 * direction, hands all four ends to the lobby on its command line and reports a frozen session, so
 * a test has to send DP_UNFROZEN before it can expect ticks. Receive puts messages together from
 * the pipe, and Await, Collect and Admit are built on it. Close ends the session and waits for the
 * process.
 */
#include "lobby/fake_game.h"

#include "base/text.h"
#include "host/clock.h"
#include "host/shared_input.h"

#include <gtest/gtest.h>

#include <utility>

#include <fcntl.h>

FakeGame::FakeGame(int mode, int level) : ToGame(*host::OpenPipe(65536)), ToLobby(*host::OpenPipe(65536)) {
    host::ShareInputWithChildren(true);
    Lobby = host::StartProcess("lobby.exe", {Format("%d %d %d %d %d 0 127 0 0 1 0 0 2 0 %d Two words", ToGame.ReadEnd,
                                                    ToGame.WriteEnd, ToLobby.ReadEnd, ToLobby.WriteEnd, mode, level)})
                .value();
    // The lobbies of other fake games must not keep these open.
    for (const int end : {ToGame.ReadEnd, ToGame.WriteEnd, ToLobby.ReadEnd, ToLobby.WriteEnd}) {
        // This has to follow the start of the lobby, which would otherwise lose its own ends when
        // it is executed.
        fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    Send(DP_RESETSESSION);
    Send(DP_FROZEN);
}

void FakeGame::Send(MessageId id, int to, const Bytes& payload) {
    host::WritePipe(ToLobby.WriteEnd, PackMessage({.Peer = static_cast<uint8_t>(to), .Id = id, .Payload = payload}));
}

std::optional<Message> FakeGame::Receive(double seconds) {
    const double deadline = host::Now() + seconds;
    // MissingBytes says how much the message still lacks, and zero ends the loop. A message cut
    // off by the deadline stays in Incoming and is completed by the next call.
    while (const size_t missing = MissingBytes(Incoming)) {
        host::WaitForPipe(ToGame.ReadEnd, deadline - host::Now());
        // Only an empty pipe ends the wait, so bytes that have already arrived are read even after
        // the deadline. That is why Receive(0) and Collect(0) can fetch what is waiting.
        if (host::BytesInPipe(ToGame.ReadEnd) == 0) return std::nullopt;
        host::ReadPipe(ToGame.ReadEnd, Incoming, missing);
    }
    return UnpackMessage(std::exchange(Incoming, {}));
}

Message FakeGame::Await(MessageId id) {
    for (const double deadline = host::Now() + 30; host::Now() < deadline;) {
        // One silent second does not end the wait. The deadline is looked at between calls, so
        // this may last up to about a second longer than the 30.
        if (const std::optional<Message> message = Receive(1); message && message->Id == id) return *message;
    }
    throw std::runtime_error(Format("Message %d never came", id));
}

std::vector<Message> FakeGame::Collect(double seconds) {
    std::vector<Message> messages;
    const double deadline = host::Now() + seconds;
    while (const std::optional<Message> message = Receive(deadline - host::Now())) messages.push_back(*message);
    return messages;
}

void FakeGame::Admit() {
    const int joiner = Await(DP_WANTTOJOIN).Peer;
    // Answers for every guest up to the new one, not for that one alone: with a joiner of 3, the
    // players 1, 2 and 3 are sent. The lobby holds its ticks until this and the DP_UNFROZEN have
    // come.
    for (int index = 1; index <= joiner; ++index) Send(DP_NEWREDPLAYER, index, {0});
    Send(DP_UNFROZEN);
}

std::optional<int> FakeGame::LobbyExitCode(double seconds) {
    const double deadline = host::Now() + seconds;
    while (host::QueryProcess(Lobby) == host::ProcessState::Running && host::Now() < deadline) host::Sleep(0.01);
    return Lobby.ExitCode;
}

void FakeGame::Close() {
    // A test may call Close before the destructor does, so this can run twice. Going by pointers
    // hands ClosePipeEnd the members themselves and not copies of them. The ends are closed first
    // because the lobby quits when its game is gone.
    for (int* end : {&ToGame.ReadEnd, &ToGame.WriteEnd, &ToLobby.ReadEnd, &ToLobby.WriteEnd}) host::ClosePipeEnd(*end);
    host::FinishProcess(Lobby, 20);
}

TickInput TickOf(const Message& message) {
    // The id is not checked here, so the caller must pass a DP_TICKINPUT.
    ByteReader in(message.Payload, "tick");
    return ReadTickInput(in);
}
