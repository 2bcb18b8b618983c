// Sending to the lobby, reading from it, and noticing that it is gone.
#include "game/session/lobby_link.h"

#include "base/fatal.h"
#include "game/flow/menu_state.h"
#include "game/session/lobby_messages.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "host/clock.h"
#include "host/window.h"
#include "platform/media/keyboard.h"
#include "platform/shell/main_window.h"

#include <cstdio>
#include <utility>

namespace {

constexpr size_t kLongestPayload = 1024;
constexpr double kKeepAliveInterval = 1;
constexpr double kLongestSilence = 20;

std::optional<double> LastKeepAlive;
std::optional<double> LastHeard; // none while the watchdog is off
Bytes Incoming;                  // a message whose header has arrived, while its payload is on the way

bool HasLobby() { return Lobby.ToGame.ReadEnd != host::kClosedEnd; }

bool IsLobbyRunning() {
    const host::ProcessState state = host::QueryProcess(Lobby.Process);
    if (state == host::ProcessState::Ended) std::printf("lobby.exe: abnormal exit!");
    if (state == host::ProcessState::Unknown) std::printf("GetExitCodeProcess(lobby.exe) fails\n");
    if (state != host::ProcessState::Running) std::fflush(stdout);
    return state == host::ProcessState::Running;
}

void SendKeepAlive() {
    const double now = GetTime();
    if (!LastKeepAlive) LastKeepAlive = now;
    if (now - *LastKeepAlive <= kKeepAliveInterval) return;
    LastKeepAlive = now;
    DP_SendMessage(kHostIndex, DP_KEEPALIVE);
}

std::optional<Message> ReadMessage() {
    const int pipe = Lobby.ToGame.ReadEnd;
    if (Incoming.empty()) {
        if (host::BytesInPipe(pipe) < kHeaderSize) return std::nullopt;
        LastHeard = GetTime();
        host::ReadPipe(pipe, Incoming, kHeaderSize);
        // Its bytes are still taken from the pipe, so a length that the lobby did not mean swallows what follows.
        if (const size_t length = MissingBytes(Incoming); length > kLongestPayload) {
            std::printf("Lobby message %d: %zu bytes are more than %zu, and are passed over\n", Incoming[2], length,
                        kLongestPayload);
            std::fflush(stdout);
        }
    }
    host::ReadPipe(pipe, Incoming, MissingBytes(Incoming));
    if (MissingBytes(Incoming) > 0) return std::nullopt;
    return UnpackMessage(std::exchange(Incoming, {}));
}

// Asked only when nothing waits in the pipe: a game that was itself held up has not lost its lobby.
bool HasFallenSilent() {
    if (TimeFrozen) SwitchOffWatchdog();
    return LastHeard && GetTime() - *LastHeard > kLongestSilence;
}

void AdoptIndex(int index) {
    if (index <= LocalPlayerIndex) return;
    if (index >= (LocalPlayer() ? nPlayers() : kMaxPlayers))
        FatalError("The lobby names player %d as this game's", index);
    LocalPlayerIndex = index;
}

} // namespace

void DP_SendMessage(int to, MessageId id, ByteSpan payload) {
    if (payload.size() >= kSendLimit) FatalError("DP_SendMessage, out of message size");
    if (!HasLobby()) return;
    // One write for the whole message, so that those of two threads cannot mix. A lobby that has gone is noticed by
    // the reader.
    const Message message{.Peer = static_cast<uint8_t>(to), .Id = id, .Payload{payload.begin(), payload.end()}};
    host::WritePipe(Lobby.ToLobby.WriteEnd, PackMessage(message));
}

void SwitchOffWatchdog() { LastHeard.reset(); }

void DispatchLobbyMessages() {
    const bool vehiclesWereReady = VehiclesReady;
    while (HasLobby() && !SessionStopped()) {
        if (!IsLobbyRunning()) return SetSessionStop(SessionStop::LobbyGone);
        if (VehiclesReady != vehiclesWereReady) return;
        SendKeepAlive();

        const std::optional<Message> message = ReadMessage();
        if (!message) {
            if (HasFallenSilent()) SetSessionStop(SessionStop::Silence);
            return;
        }
        if (message->Payload.size() > kLongestPayload) continue;
        AdoptIndex(message->OwnIndex);
        HandleLobbyMessage(*message);
    }
}

void WaitForLobby() {
    constexpr double kMoment = 0.005;
    // What lies in the pipe unread would end the wait at once, again and again.
    if (SessionStopped() || !HasLobby()) return host::Sleep(kMoment);
    // A key pressed meanwhile must not wait for the moment to end, or it could miss the lobby's sample for a tick.
    host::WaitForPipeOrWindow(Lobby.ToGame.ReadEnd, kMoment);
}

void WaitForVehicles() {
    if (RespawnMode) return;
    for (;;) {
        PumpMessages();
        ReadKeyboard();
        if (KeyDown(Key::Escape)) FatalError("Break from WaitForVehicles");
        DispatchLobbyMessages();
        if (SessionStopped() || VehiclesReady) return;
        WaitForLobby();
    }
}

void WaitForLocalPlayer(TickHookFunc hook) {
    TickHook = hook;
    for (;;) {
        PumpMessages();
        ReadKeyboard();
        if (KeyDown(Key::Escape) && KeyDown(Key::F1)) FatalError("Break from WaitForLocalPlayer");
        DispatchLobbyMessages();
        if (SessionStopped()) return;
        if (LocalPlayer()) break;
        WaitForLobby();
    }
    if (LocalPlayerIndex == kHostIndex) SetPlayerStatus(*LocalPlayer(), PlayInfo.PlayerName, 0, 0);
}
