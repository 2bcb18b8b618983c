// The host layer's own line to the desktop's events. Main thread only.
#pragma once

namespace host {

// Turns the events that have arrived into messages and the state of the controls, and honours a request to close.
void TakeInEvents();
// Holds the mouse for the game, or frees it and lets text be typed.
void CaptureMouse(bool captured);

} // namespace host
