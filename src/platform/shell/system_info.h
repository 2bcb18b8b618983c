// What the game asks about the machine that it runs on.
#pragma once

#include <string>

// The install disk's path from the registry, or empty.
std::string GetInstallPath();

// The machine's totals.
void PrintMemoryStatus();
// What the world's records take.
void PrintMemoryUsage();
