// The main window: its procedure, the message pumps, the mouse and the typed words.
#pragma once

#include "host/messages.h"

#include <atomic>

extern std::atomic<bool> AppActive;
// How far the mouse has moved since RecenterCursor.
extern int MouseDeltaX, MouseDeltaY;
// The player character takes no damage.
extern bool GodMode;

bool RegisterWindowClass();
bool CreateMainWindow();
void WindowProc(const host::Message& message);

// Counts a load step, then dispatches at most 20 messages. Neither pump waits.
void PumpMessages();
void PumpAllMessages();

void RecenterCursor();
