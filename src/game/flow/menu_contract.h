// The two entries of the menu library and the word that passes through them.
#pragma once

#include "host/messages.h"

// What the entry finds in the word; after a result of Reopen, Intro or Credits it finds that result instead.
enum class MenuMode { InGame, StartUp };

enum class MenuResult {
    Continue,
    Quit,
    StartLevel,
    HostGame,
    JoinGame,
    SaveSlot,
    LoadSlot,
    Reopen,
    Intro,
    Credits,
    // On the command line the number of Reopen has a meaning of its own.
    ResumeAfterRestart = Reopen,
};

// Runs the menu, with a message loop of its own, and leaves the result in the word.
using MenuEntry = void(int* word);
constexpr int kMenuEntryOrdinal = 2;

// Gets the window's messages while the entry runs.
using MenuHook = void(const host::Message* message);
constexpr int kMenuHookOrdinal = 1;
