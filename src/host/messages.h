// The window's message queue. Any thread may post; only the main thread finds messages in it.
#pragma once

#include "host/keys.h"

#include <optional>

namespace host {

enum class MessageId {
    Quit,        // Param: the exit code
    Destroy,     // sent, not queued
    ActivateApp, // Param: 1 when the focus came, 0 when it went
    KeyDown,     // Key; Param: the letter or digit on it in upper case, else 0
    Character,   // Param: a typed ASCII character
    MouseMove,   // X, Y
    MouseDown,   // X, Y; Param: a MouseButton
    CdNotify,    // Param: the CD device that has played its track through
};

struct Message {
    MessageId Id;
    int Param = 0;
    host::Key Key = Key::None;
    bool Repeated = false; // the key was down already
    int X = 0, Y = 0;
};

using WindowProcedure = void (*)(const Message& message);
// The procedure gets every dispatched message but Quit. False when the system has no windows to give.
bool RegisterWindowProcedure(WindowProcedure procedure);

// Takes the next message off the queue, without waiting.
std::optional<Message> PeekMessage();
void DispatchMessage(const Message& message);
void PostMessage(const Message& message);

// A hidden cursor is held by the window, and its position knows no screen edges. A shown one is the desktop's own,
// and the game's controls rest meanwhile.
void HideCursor();
void ShowCursor();
// Moves the hidden cursor.
void SetCursorPos(int x, int y);

// The handler runs once, on the main thread, when that next looks for input after the window was closed, SIGINT or
// SIGTERM arrived or RequestClose was called. Without a handler those signals end the process at once.
void SetCloseHandler(void (*handler)());
// From any thread.
void RequestClose();

bool OnMainThread();

} // namespace host
