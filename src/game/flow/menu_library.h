// Loading and running the menu library, and the thread that ticks a network game behind it.
#pragma once

#include "game/flow/menu_contract.h"

// Never gives Reopen, Intro or Credits, nor SaveSlot in a network game.
MenuResult RunMenuWithUpdates(MenuMode mode);

bool IsMenuRunning();
void ForwardToMenuWndProc(const host::Message& message);

// Ends the thread that ticks a network game behind the menu, if it runs. For those who leave from inside the menu.
void AbortMenuUpdates();
