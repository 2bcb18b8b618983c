// Works the real menu library from inside a test.
#pragma once

#include <functional>
#include <string>

// Keys for the next menu that runs: "^", "v", "<" and ">" are the arrows, "\n" is Enter, "\b" Backspace and "\33" Esc;
// anything else is typed. `onOpen` runs first, when the menu is up.
void ScriptMenu(std::string script, std::function<void()> onOpen = {});
