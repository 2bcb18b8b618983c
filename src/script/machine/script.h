// The records of the script machine: a loaded script, and an instance of it that is bound to a project.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct Builtin;
struct Project;
struct ScriptInstance;

// With two operands, a is popped first and b second.
enum class Opcode : uint8_t {
    Xor,
    Multiply,
    Divide, // b / a
    Add,
    Subtract, // b - a
    Assign,   // b = a
    PushVariable,
    PushNumber,
    PushText,
    IsZero,
    IsNegative,
    Return,
    Jump,
    JumpIfZero,
    JumpIfPositive,
    Nothing,
    CallBuiltin,
};

struct Instruction {
    ::Opcode Opcode = ::Opcode::Nothing;
    union {
        uint16_t Index = 0; // of a variable, or of the instruction to jump to
        float Number;
        const char* Text;
        const ::Builtin* Builtin;
    };
};

struct ScriptFunction {
    const char* Name = "";
    uint16_t Entry = 0;
    std::span<const uint16_t> Parameters; // variable numbers
};

// A variable is a float.
constexpr int kScriptVariableSize = 4;

// Lives in script memory until the process ends.
struct Script {
    const char* Name = ""; // with its extension
    uint16_t VariableBytes = 0;
    std::span<const ScriptFunction> Functions;
    std::span<const Instruction> Instructions;
    ScriptInstance* FirstInstance = nullptr;
    Script* Next = nullptr;

    int VariableCount() const { return VariableBytes / kScriptVariableSize; }
};

// Never freed: the next binding of its script takes it over, with the variables as they were left.
struct ScriptInstance {
    const ::Script* Script = nullptr;
    uint16_t VariableBase = 0; // its first slot in ScriptVars
    uint16_t ProgramCounter = 0;
    const ScriptFunction* Function = nullptr; // the one last started
    ::Project* Project = nullptr;             // none while it is free
    ScriptInstance* Next = nullptr;           // of the same script, in the order of creation
};

// None when the script has no function of that name, in whatever case.
const ScriptFunction* GetScriptFunction(std::string_view name, const Script& script);
