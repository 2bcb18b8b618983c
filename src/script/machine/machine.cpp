/*
 * Runs script code on one value stack that all running functions share. ExecuteScript opens a
 * Frame, then fetches instructions and hands them to Execute until a return; built-ins may call
 * back into ExecuteScript, which nests another Frame. A variable is pushed as a cell naming it and
 * is looked up only when popped, in the innermost frame's instance. Variables of all instances lie
 * in ScriptVars, each instance from its own base.
 */
#include "script/machine/machine.h"

#include "base/fatal.h"
#include "base/math.h"
#include "base/text.h"
#include "script/builtins/table.h"

#include <cstdarg>
#include <cstdio>

bool ScriptsDisabled = false;
int ScriptStepLimit = 0;
std::vector<float> ScriptVars;

namespace {

// Instances keep their base slot in 16 bits, which reach no further than this.
constexpr size_t kMaxSlots = 65536;
constexpr size_t kSlotGrowth = 2048;
constexpr int kMaxCallDepth = 512;

// The instruction that pushed it: a number, a text, or a variable of whichever instance runs when it is popped.
using StackValue = Instruction;
std::vector<StackValue> Stack;
int StepsTaken = 0;

// One running function. The innermost says whose variables the stack's variable cells mean.
struct Frame {
    static inline Frame* Innermost = nullptr;

    ScriptInstance& Instance;
    // Read before the constructor's body makes this frame the innermost. Depth is computed from
    // it, so Caller must stay declared first.
    Frame* const Caller = Innermost;
    const int Depth = Caller ? Caller->Depth + 1 : 1;
    const Builtin* RunningBuiltin = nullptr;

    explicit Frame(ScriptInstance& instance) : Instance(instance) { Innermost = this; }
    ~Frame() { Innermost = Caller; }
};

void PushStackValue(const StackValue& value) {
    AllocateOrDie("out of mem", [&] { Stack.push_back(value); });
}

void PushNumber(float number) { PushStackValue({.Opcode = Opcode::PushNumber, .Number = number}); }

Opcode ScriptStackTopType() {
    if (Stack.empty()) FatalError("Script stack is empty");
    return Stack.back().Opcode;
}

StackValue Pop() {
    // Called only for its check that the stack is not empty.
    ScriptStackTopType();
    const StackValue top = Stack.back();
    Stack.pop_back();
    return top;
}

// Xor works on whole numbers, so 6 and 3 give 5. The default stands for Subtract, the only other
// opcode that Execute passes in. Dividing by zero gives an infinity or NaN, not an error.
float Calculate(Opcode opcode, float b, float a) {
    switch (opcode) {
    case Opcode::Xor: return static_cast<float>(ToInt(b) ^ ToInt(a));
    case Opcode::Multiply: return b * a;
    case Opcode::Divide: return b / a;
    case Opcode::Add: return b + a;
    default: return b - a;
    }
}

// The built-in may run this very instance again, and with that move its program counter.
void CallBuiltin(Frame& frame, const Builtin& builtin) {
    const uint16_t next = frame.Instance.ProgramCounter;
    // Only tells ScriptError which built-in to name. A script run by the built-in has a frame of
    // its own, so its errors do not name this one.
    frame.RunningBuiltin = &builtin;
    builtin.Handler(frame.Instance);
    frame.RunningBuiltin = nullptr;
    frame.Instance.ProgramCounter = next;
}

void Execute(Frame& frame, const Instruction& instruction) {
    // ExecuteScript has already moved the counter to the next instruction, so a jump simply
    // overwrites it and a jump not taken falls through.
    uint16_t& counter = frame.Instance.ProgramCounter;
    switch (instruction.Opcode) {
    case Opcode::Xor:
    case Opcode::Multiply:
    case Opcode::Divide:
    case Opcode::Add:
    case Opcode::Subtract: {
        // Popped in a statement of its own, because C++ does not fix the order of two pops within
        // one argument list. For 7 - 2 the stack holds 7 and then 2, so a is 2 and b is 7.
        const float a = PopStackValue();
        PushNumber(Calculate(instruction.Opcode, PopStackValue(), a));
        break;
    }
    case Opcode::Assign: {
        const float value = PopStackValue();
        ScriptVars[PopStackVariable()] = value;
        break;
    }
    // The instruction itself becomes the cell. A variable changed between push and pop therefore
    // gives its new value, and a call can still learn its slot.
    case Opcode::PushVariable:
    case Opcode::PushNumber:
    case Opcode::PushText: PushStackValue(instruction); break;
    case Opcode::IsZero: PushNumber(PopStackValue() == 0); break;
    case Opcode::IsNegative: PushNumber(PopStackValue() < 0); break;
    case Opcode::Jump: counter = instruction.Index; break;
    case Opcode::JumpIfZero:
        if (PopStackValue() == 0) counter = instruction.Index;
        break;
    case Opcode::JumpIfPositive:
        if (PopStackValue() > 0) counter = instruction.Index;
        break;
    case Opcode::CallBuiltin: CallBuiltin(frame, *instruction.Builtin); break;
    default: break;
    }
}

} // namespace

const ScriptFunction* GetScriptFunction(std::string_view name, const Script& script) {
    for (const ScriptFunction& function : script.Functions) {
        if (EqualsNoCase(function.Name, name)) return &function;
    }
    return nullptr;
}

void ExecuteScript(ScriptInstance& instance, const ScriptFunction* function) {
    // Comes before everything else, so a disabled call leaves the instance's counter and function
    // as they were.
    if (ScriptsDisabled) return;
    if (!function) FatalError("ExecuteScript function NULL");
    instance.ProgramCounter = function->Entry;
    instance.Function = function;

    Frame frame(instance);
    // Checked once the frame exists, since ScriptError reads the innermost frame.
    if (frame.Depth > kMaxCallDepth) ScriptError("calls nest without end in %s", function->Name);
    // Only a call from outside any script starts a new count; nested functions use up the same
    // limit.
    if (!frame.Caller) StepsTaken = 0;
    const std::span<const Instruction> code = instance.Script->Instructions;
    while (instance.ProgramCounter < code.size()) {
        const Instruction& instruction = code[instance.ProgramCounter++];
        if (instruction.Opcode == Opcode::Return) return;
        if (ScriptStepLimit > 0 && ++StepsTaken > ScriptStepLimit) ScriptError("%s loops without end", function->Name);
        Execute(frame, instruction);
    }
    // Reached when the code ends without a return, or when a jump leads past its last instruction.
    ScriptError("%s runs off the end of the code", function->Name);
}

// May be called only while a script function runs. Text beyond 255 characters is cut off.
void ScriptError(const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    const Frame& frame = *Frame::Innermost;
    if (!frame.RunningBuiltin) FatalError("Error in script %s: %s", frame.Instance.Script->Name, text);
    FatalError("Error in script %s, %s: %s", frame.Instance.Script->Name, frame.RunningBuiltin->Name, text);
}

int AllocScriptVars(const Script& script) {
    const size_t base = ScriptVars.size();
    const size_t count = base + script.VariableCount();
    if (count > kMaxSlots) FatalError("Error in script %s: more than %zu variables in use", script.Name, kMaxSlots);
    AllocateOrDie("out of mem", [count] {
        // Rounds up to whole steps of 2048, so 2049 slots reserve 4096 and most new instances need
        // no move of the whole array.
        ScriptVars.reserve((count + kSlotGrowth - 1) / kSlotGrowth * kSlotGrowth);
        ScriptVars.resize(count);
    });
    return static_cast<int>(base);
}

float PopStackValue(int* slot) {
    const StackValue top = Pop();
    if (top.Opcode == Opcode::PushText) FatalError("PopStackValue() found a string on stack");
    if (top.Opcode == Opcode::PushNumber) {
        if (slot) *slot = kNoSlot;
        return top.Number;
    }
    // A cell that another script has left behind may name a variable that this one does not have.
    const size_t found = (Frame::Innermost->Instance.VariableBase + top.Index) % kMaxSlots;
    if (found >= ScriptVars.size()) ScriptError("there is no variable %d", top.Index);
    if (slot) *slot = static_cast<int>(found);
    return ScriptVars[found];
}

int PopStackVariable() {
    int slot = kNoSlot;
    PopStackValue(&slot);
    if (slot == kNoSlot) ScriptError("a number stands where a variable is needed");
    return slot;
}

// The type is checked before the cell is popped. The pointer is the one from the instruction and
// does not depend on the stack.
const char* PopStackString() {
    if (ScriptStackTopNotString()) FatalError("PopStackValue() found a non string on stack");
    return Pop().Text;
}

void PopStackCell() { Pop(); }

bool ScriptStackTopNotString() { return ScriptStackTopType() != Opcode::PushText; }

int ScriptStackDepth() { return static_cast<int>(Stack.size()); }
