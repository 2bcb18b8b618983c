// The program from its first window to its exit code.
#pragma once

#include <string_view>

// `commandLine` is the arguments, joined by blanks.
int WinMain(std::string_view commandLine);
