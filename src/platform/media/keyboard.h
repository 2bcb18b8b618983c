// The input devices, of which the game polls only the keyboard.
#pragma once

#include "host/keys.h"

using host::Key;

// False without a keyboard.
bool InitInput();
void ReleaseInput();

// Takes the snapshot that KeyDown looks at.
void ReadKeyboard();
// False for every key while the application is inactive.
bool KeyDown(Key key);

// One round of a waiting loop.
void ReadKeysAndPump();
void WaitForRelease(Key key);
