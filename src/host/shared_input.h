// The keys, buttons and mouse motion that the game's window passes to the lobby, which has no window. They travel in
// a small block of shared memory that the lobby inherits.
#pragma once

#include "host/keys.h"

#include <bitset>
#include <cstdint>

namespace host {

// --- The game's side; any thread may call these.

void PublishKey(uint8_t scanCode, bool down);
void PublishMouseButton(MouseButton button, bool down);
void PublishMouseMotion(int dx, int dy);

// The lobby sees neutral input while any of these holds.
enum class InputPause { NoFocus, InMenu };
void PauseSharedInput(InputPause reason, bool paused);

// Whether the programs that are started from now on inherit the block. False when that cannot be arranged.
bool ShareInputWithChildren(bool share);

// --- The lobby's side

// What is held now or was tapped since the last sample, and how far the mouse has moved since.
struct InputSample {
    std::bitset<kKeyCodes> Keys;
    bool LeftButton = false, RightButton = false;
    int MouseX = 0, MouseY = 0;
};

// Neutral in a program that inherited no block.
InputSample TakeInputSample();

} // namespace host
