// Writes compiled scripts from C++ that reads like the script itself:
//
//     ScriptBuilder script;
//     const Var opened = script.Variable();
//     script.Function("startup", [&] { script.Call("ZOLSetProjectVars", kOwn, ProjectVar::Moving, false); });
//     script.Function("UseItem", [&](Var user, Var item) {
//         script.If(!opened && item == script.Ask("ZOLGetDataIndex", "key"), [&] {
//             script.Set(opened, true);
//             script.Later(2, "close");
//         });
//     });
//
// The bodies run once, while the script is built. Calls of built-ins are checked against the game's own table.
#pragma once

#include "base/bytes.h"
#include "script/builtins/numbers.h"
#include "script/machine/script.h"

#include <functional>

namespace sample {

// An instruction as the file has it.
struct Code {
    ::Opcode Opcode = ::Opcode::Nothing;
    Bytes Operand;
};

// All of a script's variables, parameters too, are shared by its functions and keep their values between calls.
struct Var {
    uint16_t Number = 0;
};

// The code that pushes a value; for a vector three values.
struct Value {
    std::vector<Code> Codes;

    Value(Var variable);
    Value(double number);
    Value(int number) : Value(static_cast<double>(number)) {} // or a literal 0 could be a text
    Value(Vec3 vector);
    Value(std::string_view text);
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    template <typename Enum, typename = std::enable_if_t<std::is_enum_v<Enum>>>
    Value(Enum number) : Value(static_cast<double>(number)) {}
};

Value operator+(Value b, const Value& a);
Value operator-(Value b, const Value& a);
Value operator*(Value b, const Value& a);
Value operator/(Value b, const Value& a);
Value operator^(Value b, const Value& a);
// These give 1 or 0. Both sides of && and || are always worked out.
Value operator!(Value a);
Value operator==(const Value& b, const Value& a);
Value operator!=(const Value& b, const Value& a);
Value operator<(const Value& b, const Value& a);
Value operator>(const Value& b, const Value& a);
Value operator<=(const Value& b, const Value& a);
Value operator>=(const Value& b, const Value& a);
Value operator&&(const Value& b, const Value& a);
Value operator||(const Value& b, const Value& a);

class ScriptBuilder {
public:
    using Body = std::function<void()>;
    using Values = std::vector<Value>;

    Var Variable() { return {VariableCount++}; }

    // The body takes one Var for each parameter.
    template <typename Lambda>
    void Function(std::string_view name, Lambda body) {
        DefineFunction(name, std::function(body));
    }

    void Set(Var variable, const Value& value);
    void If(const Value& condition, const Body& then, const Body& otherwise = {});
    // What the condition gets from Ask is asked only once, before the loop.
    void While(const Value& condition, const Body& body);
    void Return() { Emit({Opcode::Return}); }

    void Call(std::string_view builtin, const auto&... arguments) { CallWith(builtin, {Value(arguments)...}); }
    // Calls a built-in that has one result, which is left out of the arguments, and gives the variable that holds it.
    Var Ask(std::string_view builtin, const auto&... arguments) { return AskWith(builtin, {Value(arguments)...}); }

    // A function of this instance, at once or after some seconds.
    void Now(std::string_view function, const auto&... arguments) {
        Call("ZOLCallScript", arguments..., "", 0, function);
    }
    void Later(const Value& seconds, std::string_view function, const auto&... arguments) {
        Call("ZOLCallScript", arguments..., "", 0, function, seconds);
    }
    // A function of the level's main script, at once.
    void Tell(std::string_view function, const auto&... arguments) {
        Call("ZOLCallScript", arguments..., "mainscr", 0, function);
    }

    // Unchecked, for code that the rest cannot express.
    void Emit(Code code) { Codes.push_back(std::move(code)); }
    void Push(const Value& value);

    // The contents of the .scr file.
    Bytes Build() const;

private:
    struct Entry {
        std::string Name;
        size_t Start = 0;
        std::vector<Var> Parameters;
    };

    template <typename... Parameters>
    void DefineFunction(std::string_view name, const std::function<void(Parameters...)>& body) {
        const std::tuple<Parameters...> parameters{Parameters(Variable())...};
        std::apply(
            [&](auto... each) {
                Functions.push_back({std::string(name), Codes.size(), {each...}});
            },
            parameters);
        std::apply(body, parameters);
        Return();
    }

    void CallWith(std::string_view builtin, const Values& arguments);
    Var AskWith(std::string_view builtin, Values arguments);
    // Emits a jump and returns its place, for LandHere.
    size_t JumpAhead(Opcode jump);
    void LandHere(size_t jump);

    uint16_t VariableCount = 0;
    std::vector<Entry> Functions;
    std::vector<Code> Codes;
};

} // namespace sample
