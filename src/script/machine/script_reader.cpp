/*
 * Turns the bytes of a compiled script into a Script that lives in script memory, so nothing in it
 * points into the file. ReadScript takes the parts in file order: the size of the variables, the
 * function records, then the instructions. Each index is checked against what the Script already
 * holds, so its fields must be filled in that order.
 */
#include "script/machine/script_reader.h"

#include "base/fatal.h"
#include "script/builtins/table.h"
#include "script/machine/script_memory.h"

#include <cstdio>

namespace {

// The least that a function takes: 32 bytes of name, 2 of entry, 2 of parameter count and 4 of
// padding. The parameters follow, 2 bytes each.
constexpr size_t kFunctionRecordSize = 40;
constexpr size_t kInstructionHeadSize = 3;

// Counts take four bytes in the file, of which two count.
uint16_t ReadCount(ByteReader& in) { return static_cast<uint16_t>(in.U32()); }

uint16_t ReadIndex(ByteReader& in, size_t size, const char* what) {
    return static_cast<uint16_t>(in.CheckIndex(in.U16(), size, what));
}

ScriptFunction ReadFunction(ByteReader& in, const Script& script) {
    ScriptFunction function;
    function.Name = NewScriptText(in.Text(kScriptFunctionNameSize));
    function.Entry = in.U16();
    const uint16_t count = in.U16();
    in.Skip(kScriptFunctionPadding);

    const std::span<uint16_t> parameters = NewScriptArray<uint16_t>(in.CheckCount(count, sizeof(uint16_t)));
    for (uint16_t& parameter : parameters) parameter = ReadIndex(in, script.VariableCount(), "parameter variable");
    function.Parameters = parameters;
    return function;
}

std::string ReadOperandText(ByteReader& operand) {
    const size_t size = operand.Remaining();
    std::string text = operand.Text(size);
    // The end mark must lie inside the operand: "abc" needs 4 bytes, and 3 < 4 passes. An operand
    // of 0 bytes fails, as 0 < 0 does not hold.
    operand.Require(text.size() < size, "a text has no end");
    return text;
}

const Builtin* ResolveBuiltin(const std::string& name, const Script& script) {
    if (const Builtin* builtin = FindBuiltin(name)) return builtin;
    std::printf("ZOLFunction %s not found!\n", name.c_str());
    FatalError("Error in script %s", script.Name);
}

Instruction ReadInstruction(ByteReader& in, const Script& script) {
    Instruction instruction;
    instruction.Opcode = static_cast<Opcode>(in.U8());
    const size_t size = in.U16();
    in.Require(size <= kMaxOperandSize, "an operand is too long");
    // The operand gets a reader of its own, so `in` already stands at the next instruction,
    // however many of these bytes the opcode uses.
    ByteReader operand(in.Take(size), script.Name);

    switch (instruction.Opcode) {
    case Opcode::PushVariable: instruction.Index = ReadIndex(operand, script.VariableCount(), "variable"); break;
    case Opcode::PushNumber: instruction.Number = operand.F32(); break;
    case Opcode::PushText: instruction.Text = NewScriptText(ReadOperandText(operand)); break;
    case Opcode::Jump:
    case Opcode::JumpIfZero:
    case Opcode::JumpIfPositive:
        instruction.Index = ReadIndex(operand, script.Instructions.size(), "jump target");
        break;
    case Opcode::CallBuiltin: instruction.Builtin = ResolveBuiltin(ReadOperandText(operand), script); break;
    default: break;
    }
    return instruction;
}

} // namespace

Script& ReadScript(std::string_view name, ByteSpan file) {
    ByteReader in(file, name);
    Script& script = NewScriptArray<Script>(1).front();
    script.Name = NewScriptText(name);
    script.VariableBytes = ReadCount(in);

    const auto functions = NewScriptArray<ScriptFunction>(in.CheckCount(ReadCount(in), kFunctionRecordSize));
    for (ScriptFunction& function : functions) function = ReadFunction(in, script);
    script.Functions = functions;

    const auto instructions = NewScriptArray<Instruction>(in.CheckCount(ReadCount(in), kInstructionHeadSize));
    // Set before the loop, because ReadInstruction checks jump targets against its size. That is
    // already the full count, so a jump may lead to an instruction not yet read.
    script.Instructions = instructions;
    for (Instruction& instruction : instructions) instruction = ReadInstruction(in, script);

    // Entry points wait until here, since the functions come before the instruction count in the
    // file.
    for (const ScriptFunction& function : functions) in.CheckIndex(function.Entry, instructions.size(), "entry point");
    return script;
}
