// The window and the keyboard, without a screen.
#pragma once

#include "host/keys.h"

#include <functional>
#include <string>

void OpenOffscreenShell();
// Down and up again at once.
void TapKey(host::Key key, char letter = 0);
// What `action` writes to standard output.
std::string Printed(const std::function<void()>& action);
