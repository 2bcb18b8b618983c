/*
 * Routes window messages to the menu or to the game and keeps the state that they change. The
 * pumps take messages from the host's queue and dispatch them; WindowProc then parks or restores
 * rendering, sums the mouse's motion or matches typed words. The motion grows in MoveMouse until
 * RecenterCursor clears it.
 */
#include "platform/shell/main_window.h"

#include "base/text.h"
#include "game/flow/level.h"
#include "game/flow/menu_library.h"
#include "game/flow/menu_state.h"
#include "game/interface/loading_screen.h"
#include "game/session/session.h"
#include "host/window.h"
#include "platform/media/cd_audio.h"
#include "platform/render/render_funcs.h"

#include <cstdio>
#include <utility>

std::atomic<bool> AppActive = true;
int MouseDeltaX, MouseDeltaY;
bool GodMode;

namespace {

// Holds the frame function while the window is inactive, and null otherwise. A second Deactivate
// in a row finds RenderFrameFunc null and so leaves the parked one alone.
void (*ParkedRenderFrame)();
int MouseX, MouseY;

void ToggleGodMode() {
    GodMode = !GodMode;
    if (GodMode) GiveAllWeapons();
    std::printf(GodMode ? "Godmode activated!\n" : "Godmode deactivated!\n");
}

struct TypedWord {
    std::string_view Letters;
    void (*Act)();
    size_t Matched = 0;
};

TypedWord TypedWords[] = {{"plomvakid", ToggleGodMode}, {"gwindlebo", MarkAllLevelsDone}};

// A key that breaks a match does not start the next one.
void MatchTypedWords(char letter) {
    for (TypedWord& word : TypedWords) {
        // The size check covers the key after a finished word, when Matched stands one past the
        // last letter. That key sets it back to 0.
        const bool fits = word.Matched < word.Letters.size() && word.Letters[word.Matched] == ToLower(letter);
        word.Matched = fits ? word.Matched + 1 : 0;
        if (word.Matched == word.Letters.size()) word.Act();
    }
}

void Activate() {
    if (RenderFuncs.ResumeFunc) RenderFuncs.ResumeFunc();
    if (ParkedRenderFrame) RenderFuncs.RenderFrameFunc = std::exchange(ParkedRenderFrame, nullptr);
    AppActive = true;
}

void Deactivate() {
    if (RenderFuncs.SuspendFunc) RenderFuncs.SuspendFunc();
    if (RenderFuncs.RenderFrameFunc) ParkedRenderFrame = std::exchange(RenderFuncs.RenderFrameFunc, nullptr);
    AppActive = false;
}

// Summed, not replaced: several moves may come in one pump, and the steering reads the motion only once a frame.
void MoveMouse(int x, int y) {
    // From 100, moves to 104 and then 107 add 4 and 3, so 7 in all.
    MouseDeltaX += x - std::exchange(MouseX, x);
    MouseDeltaY += y - std::exchange(MouseY, y);
}

bool PumpOneMessage() {
    const std::optional<host::Message> message = host::PeekMessage();
    if (message) host::DispatchMessage(*message);
    return message.has_value();
}

} // namespace

bool RegisterWindowClass() { return host::RegisterWindowProcedure(WindowProc); }

bool CreateMainWindow() { return host::OpenWindow("Tolvane"); }

void WindowProc(const host::Message& message) {
    using enum host::MessageId;
    // Destroy must be handled below even while a menu runs, since the Quit posted there carries
    // the exit code that ShutdownApp picks up.
    if (IsMenuRunning() && message.Id != Destroy && message.Id != CdNotify) return ForwardToMenuWndProc(message);
    if (AppActive) host::HideCursor();

    switch (message.Id) {
    case Destroy: host::PostMessage({Quit, 0}); break;
    case ActivateApp: message.Param ? Activate() : Deactivate(); break;
    case KeyDown:
        if (!RespawnMode) MatchTypedWords(static_cast<char>(message.Param));
        break;
    case MouseMove: MoveMouse(message.X, message.Y); break;
    case CdNotify: ReplayCDTrack(message.Param); break;
    default: break;
    }
}

void PumpMessages() {
    constexpr int kMostMessages = 20;
    UpdateLoadProgress();
    for (int count = 0; count < kMostMessages && PumpOneMessage(); ++count) {
    }
}

void PumpAllMessages() {
    while (PumpOneMessage()) {
    }
}

void RecenterCursor() {
    constexpr int kLeft = 10, kTop = 10, kRight = 200, kBottom = 180, kHome = 100;
    MouseDeltaX = MouseDeltaY = 0;
    if (MouseX >= kLeft && MouseX <= kRight && MouseY >= kTop && MouseY <= kBottom) return;
    // Set before the cursor is moved, so that a move message for 100,100 adds nothing. Coming from
    // 250,90 it would otherwise add -150 and 10 to the motion just cleared.
    MouseX = MouseY = kHome;
    host::SetCursorPos(kHome, kHome);
}
