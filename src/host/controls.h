// The state of keyboard, mouse and focus. Each change that is noted here also reaches the message queue and the lobby.
#pragma once

#include "host/messages.h"

#include <bitset>

namespace host {

// `letter` is what the key's cap says, if that is a letter or a digit.
void NoteKey(Key key, bool down, char letter = 0);
void NoteButton(MouseButton button, bool down, int x, int y);
// The position counts while the cursor is shown, the distance while it is hidden.
void NoteMotion(int x, int y, int dx, int dy);
void NoteFocus(bool focused);

using KeySet = std::bitset<kKeyCodes>;

// The keys that are down, for any thread. A tap too short to fall on a poll is held for a moment.
KeySet PollKeys();
// Whether any key or button is down right now.
bool AnyControlHeld();

} // namespace host
