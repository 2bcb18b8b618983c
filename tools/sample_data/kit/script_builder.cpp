/*
 * Assembles script code from C++ expressions. A Value is the instruction list that leaves its
 * result on the stack, and the operators join such lists in postfix order without computing
 * anything. ScriptBuilder appends them to one list, in which jumps hold instruction indices and
 * forward jumps are filled in once their target is reached. Calls are checked against the table of
 * built-ins while the script is assembled, and Build writes the finished list out.
 */
#include "sample_data/kit/script_builder.h"

#include "base/fatal.h"
#include "script/builtins/table.h"
#include "script/machine/script_reader.h"

#include <algorithm>

namespace sample {
namespace {

Code WithIndex(Opcode opcode, size_t index) {
    ByteWriter operand;
    operand.U16(static_cast<uint16_t>(index));
    return {opcode, operand.Data()};
}

Code WithText(Opcode opcode, std::string_view text) {
    ByteWriter operand;
    // One byte more than the text, for the zero that ends it.
    operand.Text(text, text.size() + 1);
    return {opcode, operand.Data()};
}

Code PushOf(double number) {
    ByteWriter operand;
    operand.F32(static_cast<float>(number));
    return {Opcode::PushNumber, operand.Data()};
}

Value Apply(Opcode opcode, Value a) {
    a.Codes.push_back({opcode});
    return a;
}

// The left operand's code comes first, then the right one's, then the operation: x - 1 becomes
// push x, push 1, subtract.
Value Apply(Opcode opcode, Value b, const Value& a) {
    b.Codes.insert(b.Codes.end(), a.Codes.begin(), a.Codes.end());
    return Apply(opcode, std::move(b));
}

// What running the value's code leaves on the stack.
void AppendCells(std::vector<CellKind>& cells, const Value& value) {
    for (const Code& code : value.Codes) {
        switch (code.Opcode) {
        case Opcode::PushNumber: cells.push_back(CellKind::Number); break;
        case Opcode::PushText: cells.push_back(CellKind::Text); break;
        case Opcode::PushVariable: cells.push_back(CellKind::Variable); break;
        case Opcode::IsZero:
        case Opcode::IsNegative: cells.back() = CellKind::Number; break;
        // An operation on two operands removes one cell and turns the other into a number. So x +
        // 1 counts as a number, while x alone stays a variable.
        default: cells.pop_back(), cells.back() = CellKind::Number; break;
        }
    }
}

// A variable can stand in for a number, but not the other way round: a computed number has no
// variable behind it.
bool Serves(CellKind given, CellKind wanted) {
    return given == wanted || (given == CellKind::Variable && wanted == CellKind::Number);
}

const Builtin& BuiltinNamed(std::string_view name) {
    const Builtin* builtin = FindBuiltin(name);
    if (!builtin) FatalError("There is no built-in %s", std::string(name).c_str());
    return *builtin;
}

} // namespace

Value::Value(Var variable) : Codes{WithIndex(Opcode::PushVariable, variable.Number)} {}
Value::Value(double number) : Codes{PushOf(number)} {}
Value::Value(Vec3 vector) : Codes{PushOf(vector.X), PushOf(vector.Y), PushOf(vector.Z)} {}
Value::Value(std::string_view text) : Codes{WithText(Opcode::PushText, text)} {}

Value operator+(Value b, const Value& a) { return Apply(Opcode::Add, std::move(b), a); }
Value operator-(Value b, const Value& a) { return Apply(Opcode::Subtract, std::move(b), a); }
Value operator*(Value b, const Value& a) { return Apply(Opcode::Multiply, std::move(b), a); }
Value operator/(Value b, const Value& a) { return Apply(Opcode::Divide, std::move(b), a); }
Value operator^(Value b, const Value& a) { return Apply(Opcode::Xor, std::move(b), a); }
Value operator!(Value a) { return Apply(Opcode::IsZero, std::move(a)); }
// Comparisons are built from a difference and a test for zero or for a negative number.
Value operator==(const Value& b, const Value& a) { return !(b - a); }
Value operator!=(const Value& b, const Value& a) { return !!(b - a); }
Value operator<(const Value& b, const Value& a) { return Apply(Opcode::IsNegative, b - a); }
Value operator>(const Value& b, const Value& a) { return a < b; }
Value operator<=(const Value& b, const Value& a) { return !(a < b); }
Value operator>=(const Value& b, const Value& a) { return !(b < a); }
// The sum of the two negations is zero only if both sides are non-zero. There is no jump in this,
// so both sides always run, unlike in C++.
Value operator&&(const Value& b, const Value& a) { return !(!b + !a); }
// With 0 and 5 the negations are 1 and 0, their product is 0, and its negation gives 1.
Value operator||(const Value& b, const Value& a) { return !(!b * !a); }

void ScriptBuilder::Push(const Value& value) { Codes.insert(Codes.end(), value.Codes.begin(), value.Codes.end()); }

// The variable goes on the stack before the value that it receives.
void ScriptBuilder::Set(Var variable, const Value& value) { Push(Apply(Opcode::Assign, variable, value)); }

// Emits a jump without a target and returns its index, which must go to LandHere later.
size_t ScriptBuilder::JumpAhead(Opcode jump) {
    Emit({jump});
    return Codes.size() - 1;
}

// The target is the index of the next instruction to be emitted. The whole entry is replaced, but
// its opcode is kept.
void ScriptBuilder::LandHere(size_t jump) { Codes[jump] = WithIndex(Codes[jump].Opcode, Codes.size()); }

void ScriptBuilder::If(const Value& condition, const Body& then, const Body& otherwise) {
    Push(condition);
    const size_t pastThen = JumpAhead(Opcode::JumpIfZero);
    then();
    if (!otherwise) return LandHere(pastThen);
    // Has to come before the landing, so that a false condition skips this jump as well. With the
    // condition at 0, its jump at 1, `then` at 2 and 3 and this jump at 4, `otherwise` starts at
    // 5; if it takes two instructions, this jump goes to 7.
    const size_t pastOtherwise = JumpAhead(Opcode::Jump);
    LandHere(pastThen);
    otherwise();
    LandHere(pastOtherwise);
}

void ScriptBuilder::While(const Value& condition, const Body& body) {
    // Taken before the condition is pushed, so that each pass evaluates it again. The jump back is
    // the last thing inside the If, whose landing is thus the loop's exit.
    const size_t start = Codes.size();
    If(condition, [&] {
        body();
        Emit(WithIndex(Opcode::Jump, start));
    });
}

void ScriptBuilder::CallWith(std::string_view name, const Values& arguments) {
    const Builtin& builtin = BuiltinNamed(name);
    std::vector<CellKind> cells;
    // Arguments are pushed from left to right. One argument can fill several cells, as a vector
    // does with three, so the check compares cells and not arguments.
    for (const Value& argument : arguments) {
        AppendCells(cells, argument);
        Push(argument);
    }
    // For names with this beginning the arguments are not compared with the table, though the name
    // must still be in it.
    if (!name.starts_with("ZOLCallScript") && !std::ranges::equal(cells, builtin.Cells, Serves)) {
        FatalError("Wrong arguments for %s", builtin.Name);
    }
    Emit(WithText(Opcode::CallBuiltin, name));
}

Var ScriptBuilder::AskWith(std::string_view name, Values arguments) {
    const Var result = Variable();
    const std::span<const CellKind> cells = BuiltinNamed(name).Cells;
    // The variable for the result is itself an argument: it goes first if the built-in's first
    // cell is a variable, and last otherwise. CallWith then checks the completed list.
    const bool resultFirst = !cells.empty() && cells.front() == CellKind::Variable;
    arguments.insert(resultFirst ? arguments.begin() : arguments.end(), result);
    CallWith(name, arguments);
    return result;
}

// To be called once every JumpAhead has had its LandHere, as a jump still waiting would go out
// with an empty operand.
Bytes ScriptBuilder::Build() const {
    ByteWriter out;
    out.U32(VariableCount * kScriptVariableSize);
    out.U32(Functions.size());
    for (const Entry& function : Functions) {
        out.Text(function.Name, kScriptFunctionNameSize);
        out.U16(function.Start);
        out.U16(function.Parameters.size());
        out.Zeros(kScriptFunctionPadding);
        for (const Var parameter : function.Parameters) out.U16(parameter.Number);
    }
    out.U32(Codes.size());
    for (const Code& code : Codes) {
        out.U8(static_cast<uint8_t>(code.Opcode));
        // Each operand is preceded by its length, so an instruction without one takes 3 bytes and
        // a push of a variable 5.
        out.U16(code.Operand.size());
        out.Append(code.Operand);
    }
    return out.Data();
}

} // namespace sample
