// The stack machine that runs script functions, with its value stack and the variables of all instances.
#pragma once

#include "script/machine/script.h"

#include <vector>

// While it is set no script function runs.
extern bool ScriptsDisabled;

// Gives ScriptsDisabled a value for as long as it lives.
class ScopedScriptsDisabled {
public:
    explicit ScopedScriptsDisabled(bool disabled = true) : Previous(ScriptsDisabled) { ScriptsDisabled = disabled; }
    ~ScopedScriptsDisabled() { ScriptsDisabled = Previous; }
    ScopedScriptsDisabled(const ScopedScriptsDisabled&) = delete;
    ScopedScriptsDisabled& operator=(const ScopedScriptsDisabled&) = delete;

private:
    bool Previous;
};

// The most instructions for one call from the engine. The game leaves it at 0, which is no limit; fuzzing needs one.
extern int ScriptStepLimit;

// Runs the function to its return instruction. Built-ins may call it again.
void ExecuteScript(ScriptInstance& instance, const ScriptFunction* function);
// Ends the program with the running script's name, and the running built-in's, in front of the text.
[[noreturn]] [[gnu::format(printf, 1, 2)]] void ScriptError(const char* format, ...);

// It moves as it grows, so hold on to slots, never to references.
extern std::vector<float> ScriptVars;
// Reserves the script's variables for one more instance, all zero, and returns the first slot.
int AllocScriptVars(const Script& script);
inline float& VariableOf(const ScriptInstance& instance, int number) {
    return ScriptVars[instance.VariableBase + number];
}

constexpr int kNoSlot = -1;

// A variable gives its value, and its slot when that is asked for; a plain number gives kNoSlot.
float PopStackValue(int* slot = nullptr);
// The slot of the variable that must be on top.
int PopStackVariable();
const char* PopStackString();
void PopStackCell();
bool ScriptStackTopNotString();
int ScriptStackDepth();
