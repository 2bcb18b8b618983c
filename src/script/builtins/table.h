// The table of the functions through which scripts act on the game.
#pragma once

#include "script/machine/script.h"

// What one cell of a built-in's arguments must be.
enum class CellKind : uint8_t { Number, Text, Variable };

struct Builtin {
    const char* Name;
    // Pops its own arguments, the last one first, and pushes nothing.
    void (*Handler)(ScriptInstance& caller);
    // In the script's order. Empty also for the two script calls, whose arguments are those of what they call.
    std::span<const CellKind> Cells;
};

extern const std::span<const Builtin> ZOLFunctionTable;

// In whatever case; none for an unknown name.
const Builtin* FindBuiltin(std::string_view name);
