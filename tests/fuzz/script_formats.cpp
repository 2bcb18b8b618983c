// Compiled scripts, loaded and run in a mission.
#include "fuzz/formats.h"

#include "fuzz/stages.h"
#include "host/files.h"
#include "sample_data/kit/script_builder.h"
#include "script/builtins/table.h"
#include "script/machine/machine.h"
#include "script/machine/script_files.h"
#include "support/play.h"
#include "world/hierarchy.h"
#include "world/landscape.h"
#include "world/projects.h"

#include <cstring>
#include <deque>

using sample::Value;

namespace {

constexpr const char* kScriptFile = "LEVEL1\\tried.scr";

// Every function runs once, with a tick after it, for a barrel next to the hero.
void RunScript() {
    // The script and the barrel keep pointers to their instance after this returns. A static deque
    // keeps it alive, and adding to its end does not move the older ones.
    static std::deque<ScriptInstance> instances;
    TakeOverLevel();
    // A changed script can loop without end, so the limit is set before any function runs.
    ScriptStepLimit = 2000;
    Script& script = LoadScript("tried.scr");
    Project& barrel = GetProject("barrel");
    SetProjectPosition(barrel, BodyOf(*LocalPlayer()).Position.R + Vec3{0, 0, 40});
    UnbindScript(barrel);
    instances.push_back(
        {.Script = &script, .VariableBase = static_cast<uint16_t>(AllocScriptVars(script)), .Project = &barrel});
    script.FirstInstance = barrel.Script = &instances.back();
    for (const ScriptFunction& function : script.Functions) {
        // Asked again before each function, since the one before it, or its tick, may have cost
        // the instance its barrel.
        if (!instances.back().Project) break;
        ExecuteScript(instances.back(), &function);
        RunBusyTicks(1);
    }
    PlayOn();
}

Inputs ScriptSeeds(const Bytes&) {
    Inputs seeds{FileBytes("LEVEL1\\mainscr.scr")};
    for (const std::string& name : host::ListFiles("GLOBAL")) seeds.push_back(FileBytes("GLOBAL\\" + name));
    return seeds;
}

// Most changes to a script's bytes only break its form. Here each input is a script that loads: a
// byte picks a built-in, or starts the next function, and one more byte picks each argument.
class CallCompiler {
public:
    // The end is looked for only before a call's first byte, so an input may run out among the
    // arguments. Note is for that case.
    explicit CallCompiler(ByteSpan calls) : In(calls, "calls", OnDamage::Note) {
        // A byte picks by its remainder, so a change to the length or order of this list changes
        // what kept inputs mean. With all three players found it holds 24 + 6 + 2 = 32 values, and
        // byte 33 picks the second, -1. Among the rest are values that overflow 16 bits (70000)
        // and signed 64 bits (1e19).
        Numbers = {-1, -1, -1, -1,  0,  0,   1,     1,    2,     3,   4,          5,
                   8,  13, 20, 0.5, -2, 100, 70000, 1e19, -3e38, NAN, gLandScape, gLandView};
        for (Player* player : {LocalPlayer(), Play::Find(ActorType::Car), Play::Find(ActorType::Vakt2)}) {
            if (player) Numbers.insert(Numbers.end(), {BodyOf(*player).ProInx, PartIndices(*player).back()});
        }
        // The variables go among the numbers too, so a call can get one where it expects a number.
        for (sample::Var& variable : Variables) Numbers.push_back(variable = Builder.Variable());
    }

    Bytes Compile() {
        constexpr int kMostCalls = 24;
        for (const char* name : {"first", "second", "killed"}) {
            Builder.Function(name, [&] {
                // The limit and the end are tested before a byte is read, so a function that stops
                // at 24 calls leaves the next byte to the function after it. A byte of 240 or more
                // is used up as the divider: an input that starts with 250 leaves "first" empty
                // and goes on in "second".
                for (size_t number, calls = 0; calls < kMostCalls && !In.AtEnd() && (number = In.U8()) < kNextFunction;
                     ++calls) {
                    Call(ZOLFunctionTable[number % ZOLFunctionTable.size()]);
                }
            });
        }
        return Builder.Build();
    }

private:
    static constexpr size_t kNextFunction = 240;
    // Some of these name what the input itself makes: "tried" is its script and "second" one of
    // its functions.
    static constexpr const char* kTexts[] = {
        "",      "barrel", "gun",     "car",    "tank",      "vakt2.101",    "vakt1.1",
        "dog1",  "tried",  "mainscr", "second", "grain.tga", "ANM\\dog.anm", "SOUNDS\\FX\\CrunRoad.WAV",
        "bh1_1", "land1"};

    auto Pick(const auto& list) { return list[In.U8() % std::size(list)]; }

    void Call(const Builtin& builtin) {
        for (const CellKind cell : builtin.Cells) {
            Builder.Push(cell == CellKind::Number ? Pick(Numbers)
                         : cell == CellKind::Text ? Value(Pick(kTexts))
                                                  : Pick(Variables));
        }
        // The name goes in with its ending zero, so one of three letters takes four bytes.
        Builder.Emit({Opcode::CallBuiltin, {builtin.Name, builtin.Name + std::strlen(builtin.Name) + 1}});
    }

    ByteReader In;
    sample::ScriptBuilder Builder;
    std::array<sample::Var, 2> Variables;
    std::vector<Value> Numbers;
};

void RunCalls() {
    // The compiler looks up the players and the landscape, so it can work only once the level is
    // loaded.
    PutFile(kScriptFile, CallCompiler(FileBytes("calls.bin")).Compile());
    RunScript();
}

Inputs CallSeeds(const Bytes&) {
    Inputs seeds;
    for (uint8_t number = 0; const Builtin& builtin : ZOLFunctionTable) {
        // One call per seed: the third built-in, with two arguments, gets the bytes 2, 1, 1, and a
        // 1 picks the second entry of whichever list the argument uses. This holds while the table
        // has at most 240 entries, as higher first bytes divide functions.
        seeds.emplace_back(1 + builtin.Cells.size(), 1).front() = number++;
    }
    return seeds;
}

constexpr InputFormat kScripts[] = {{kScriptFile, RunScript, ScriptSeeds}};
constexpr InputFormat kCalls[] = {{"calls.bin", RunCalls, CallSeeds}};

} // namespace

constexpr Formats kScriptFormats = kScripts, kCallFormats = kCalls;
