/*
 * Exercises the script machine from the bytes of a file up to running code, along with the errors
 * that end the program. FileWith lays out a small file by hand, so that single fields can be
 * spoilt, while Evaluate builds, reads and runs one function and returns what it left in its first
 * variable. Values go over one script stack, and a well-formed run leaves it empty. Damage that
 * can be seen in the file is reported by ReadScript, and the rest only when the code runs.
 */
#include "script/machine/script_fixture.h"
#include "script/machine/script_reader.h"

using testing::HasSubstr;

namespace {

using Machine = ScriptFixture;
using sample::Code;

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Two variables and the function "go", whose one parameter is `parameter`.
Bytes FileWith(uint8_t instructions, const Bytes& code, uint8_t entry = 0, uint8_t parameter = 1) {
    Bytes name = {'g', 'o'};
    name.resize(32);
    return Bytes{8, 0, 0xaa, 0xaa, 1, 0, 0, 0} + name + Bytes{entry, 0, 1, 0, 9, 9, 9, 9, parameter, 0} +
           Bytes{instructions, 0, 0, 0} + code;
}

const Bytes kReturn = {11, 0, 0};

// Runs the body as the only function of a script that is bound to the camera, and returns the first variable.
float Evaluate(const std::function<void(ScriptBuilder&, Var)>& body) {
    ScriptBuilder builder;
    const Var result = builder.Variable();
    builder.Function("go", [&] { body(builder, result); });
    const Script& script = ReadScript("probe.scr", builder.Build());
    // Fresh variables start at zero, which the tests rely on: a skipped assignment reads as 0, and
    // a sum needs no first value.
    ScriptInstance instance{&script, static_cast<uint16_t>(AllocScriptVars(script)), 0, nullptr, &Camera()};
    ExecuteScript(instance, &script.Functions[0]);
    return VariableOf(instance, result.Number);
}

} // namespace

TEST_F(Machine, RunsAFileGivenAsLiteralBytes) {
    // ZOLGetLength(3, parameter, 0, &first)
    const Bytes code = Bytes{7, 4, 0, 0, 0, 0x40, 0x40, 6, 2, 0, 1, 0, 7, 4, 0, 0, 0, 0, 0, 6, 2, 0, 0, 0} +
                       Bytes{16, 13, 0, 'z', 'o', 'l', 'g', 'e', 't', 'l', 'e', 'n', 'g', 't', 'h', 0} + kReturn;
    // The reader goes by the count of 6 instructions, so the two bytes behind them are ignored.
    Install("tank.scr", FileWith(6, code) + Bytes{0xde, 0xad});
    Project& tank = GetProject("tank");
    // Names of functions match in either case. A name the script lacks gives false, whereas too
    // many arguments are fatal.
    EXPECT_TRUE(RaiseScriptEvent(tank, "GO", 4));
    EXPECT_EQ(Read(tank, {0}), 5);
    EXPECT_EQ(FatalText([&] { RaiseScriptEvent(tank, "go", 1, 2); }), "CallScriptTwo nParams error");
    EXPECT_FALSE(RaiseScriptEvent(tank, "stop"));
}

TEST_F(Machine, CalculatesWithTheDeeperValueOnTheLeft) {
    // Opcode 0 cuts both numbers towards zero and takes the exclusive or: 5 and 3 give 6, and -1
    // and 1 give -2. 9 tells whether a number is zero and 10 whether it is negative. 15, 17 and
    // 255 leave the stack alone.
    const struct {
        uint8_t Opcode;
        std::vector<float> Pushed;
        float Result;
    } cases[] = {
        {0, {5.7f, 3.2f}, 6}, {0, {-1.9f, 1}, -2}, {1, {2, 5}, 10}, {2, {2, 5}, 0.4f}, {3, {2, 5}, 7},
        {4, {2, 5}, -3},      {9, {0}, 1},         {9, {0.1f}, 0},  {10, {-0.1f}, 1},  {10, {0}, 0},
        {15, {8}, 8},         {17, {8}, 8},        {255, {8}, 8},
    };
    for (const auto& each : cases) {
        const float result = Evaluate([&](ScriptBuilder& script, Var variable) {
            // Lies beneath the operands, so that it is still there as the target when Assign finds
            // the result on top.
            script.Push(variable);
            for (const float value : each.Pushed) script.Push(value);
            script.Emit({static_cast<Opcode>(each.Opcode)});
            script.Emit({Opcode::Assign});
        });
        EXPECT_EQ(result, each.Result) << "opcode " << int{each.Opcode};
    }
    EXPECT_EQ(ScriptStackDepth(), 0);
}

TEST_F(Machine, JumpsOnZeroAndOnPositiveNumbers) {
    const auto jumps = [](uint8_t opcode, float value) {
        return 0 == Evaluate([&](ScriptBuilder& script, Var fellThrough) {
                   script.Push(value);
                   // Jumps count instructions, not bytes. The push is 0, the jump 1, and the
                   // assignment takes 2 to 4, so 5 is the return behind it.
                   script.Emit({static_cast<Opcode>(opcode), {5, 0}});
                   script.Set(fellThrough, 1);
               });
    };
    EXPECT_THAT((std::array{jumps(13, -1), jumps(13, 0), jumps(13, 0.001f)}), testing::ElementsAre(false, true, false));
    EXPECT_THAT((std::array{jumps(14, -1), jumps(14, 0), jumps(14, 0.001f)}), testing::ElementsAre(false, false, true));
}

TEST_F(Machine, RunsTheBuildersLoopsAndConditions) {
    const float sum = Evaluate([](ScriptBuilder& script, Var total) {
        const Var n = script.Variable();
        script.While(n <= 9, [&] {
            script.If((n > 2 && n != 5) || n == 1, [&] { script.Set(total, total + n); },
                      [&] { script.Set(total, total + 100); });
            script.Set(n, n + 1);
        });
    });
    // 0, 2 and 5 fail the condition and add 100 each; the other numbers up to 9 add themselves.
    EXPECT_EQ(sum, 1 + 3 + 4 + 6 + 7 + 8 + 9 + 300);
}

TEST_F(Machine, RefusesDamagedFiles) {
    const Bytes whole = FileWith(2, Bytes{6, 2, 0, 1, 0} + kReturn);
    // Wherever the file is cut off, the error has to name it, and nothing may be read past the
    // end.
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THAT(FatalText([&] { ReadScript("bad.scr", ByteSpan(whole).first(size)); }), HasSubstr("bad.scr"));
    }

    // The first four use the lowest number that is out of range: entry or target 1 with a single
    // instruction, and variable 2 where there are only 0 and 1. An unknown builtin is also found
    // on reading, before anything runs.
    const std::pair<Bytes, const char*> cases[] = {
        {FileWith(1, kReturn, 1), "entry point"},
        {FileWith(1, kReturn, 0, 2), "parameter variable"},
        {FileWith(1, {6, 2, 0, 2, 0}), "variable"},
        {FileWith(1, {12, 2, 0, 1, 0}), "jump target"},
        {FileWith(1, {7, 2, 0, 0, 0}), "bad.scr"},
        {FileWith(1, {8, 2, 0, 'a', 'b'}), "no end"},
        {FileWith(1, Bytes{8, 1, 1} + Bytes(257)), "too long"},
        {FileWith(1, {16, 2, 0, 'x', 0}), "Error in script bad.scr"},
    };
    for (const auto& each : cases) {
        const std::string text = FatalText([&] { ReadScript("bad.scr", each.first); });
        EXPECT_THAT(text, testing::AllOf(HasSubstr("bad.scr"), HasSubstr(each.second)));
    }
}

TEST_F(Machine, EndsTheProgramOnCodeThatGoesWrong) {
    const Code draw = {Opcode::CallBuiltin, {'Z', 'O', 'L', 'R', 'a', 'n', 'd', 'o', 'm', 0}};
    const Code error = {Opcode::CallBuiltin, {'Z', 'O', 'L', 'E', 'r', 'r', 'o', 'r', 0}};
    const struct {
        std::vector<sample::Value> Pushed;
        Code Last;
        const char* Message;
    } cases[] = {
        {{}, {Opcode::IsZero}, "Script stack is empty"},
        {{"text"}, {Opcode::IsZero}, "PopStackValue() found a string on stack"},
        {{1}, error, "PopStackValue() found a non string on stack"},
        {{1, 2}, {Opcode::Assign}, "Error in script probe.scr: a number stands where a variable is needed"},
        {{1}, draw, "Error in script probe.scr, ZOLRandom: a number stands where a variable is needed"},
        {{"%s%n"}, error, "%s%n"},
    };
    for (const auto& each : cases) {
        const auto body = [&](ScriptBuilder& script, Var) {
            for (const sample::Value& value : each.Pushed) script.Push(value);
            script.Emit(each.Last);
        };
        EXPECT_EQ(FatalText([&] { Evaluate(body); }), each.Message);
    }

    // A function that calls itself must meet the machine's own limit before it exhausts the
    // program's stack.
    EXPECT_THAT(FatalText([] { Evaluate([](ScriptBuilder& script, Var) { script.Now("go"); }); }),
                HasSubstr("probe.scr: calls nest without end"));
    // Its only instruction does nothing and no return follows, which is noticed only on running
    // it.
    Install("tank.scr", FileWith(1, {15, 0, 0}));
    EXPECT_THAT(FatalText([] { RaiseScriptEvent(GetProject("tank"), "go", 0); }), HasSubstr("tank.scr: go runs off"));
}

TEST_F(Machine, HasRoomFor65536Variables) {
    ScriptBuilder script;
    for (int count = 0; count < 8192; ++count) script.Variable();
    Install("tank.scr", script.Build());
    // Every instance has variables of its own, so eight tanks with 8192 each fill the room exactly
    // and the ninth finds none.
    for (int count = 0; count < 8; ++count) GetProject("tank");
    EXPECT_THAT(FatalText([] { GetProject("tank"); }), HasSubstr("tank.scr: more than 65536 variables"));
}

TEST_F(Machine, FindsTheLevelsScriptBeforeTheCommonOneAndCachesWhatItLoaded) {
    ScriptBuilder level, common;
    level.Function("level", [] {});
    common.Function("common", [] {});
    Install("TANK.SCR", level.Build());
    for (const char* name : {"tank.scr", "crate.scr", "toolongname.scr"}) Install(name, common.Build(), "GLOBAL");
    // Each name is preceded by its length including the closing zero, so 9 for the eight
    // characters of tank.scr. gone.scr has no file and has to be passed over.
    const Bytes cache = {2,   0, 0, 0,   9,   'g', 'o', 'n', 'e', '.', 's', 'c',
                         'r', 0, 9, 't', 'a', 'n', 'k', '.', 's', 'c', 'r', 0};
    Install("scrcache.bin", cache);
    // Ends inside the second name.
    Install("cut.bin", ByteSpan(cache).first(20));

    // A missing or cut list is no error and loads nothing, or the third call would fail as the
    // repeated one below does.
    LoadScriptList("LEVEL1\\missing.bin");
    LoadScriptList("LEVEL1\\cut.bin");
    LoadScriptList("LEVEL1\\scrcache.bin");
    ASSERT_TRUE(FindLoadedScript("Tank.scr"));
    EXPECT_EQ(FatalText([] { LoadScriptList("LEVEL1\\scrcache.bin"); }), "LoadScriptList() scripts found");
    // The file is there, but a name of this length is not accepted.
    EXPECT_FALSE(ScriptFileExists("toolongname.scr"));
    // Both directories have a tank script, and the level's is found even though its file name is
    // in capitals.
    EXPECT_TRUE(HasScriptFunction(GetProject("tank"), "level"));
    EXPECT_TRUE(HasScriptFunction(GetProject("crate"), "common"));

    SaveScriptList("LEVEL1\\scrcache.bin");
    using namespace std::string_view_literals;
    // The lengths are octal, 10 and 9. crate.scr was loaded later but comes first, and gone.scr is
    // dropped. The text needs its sv, since it would otherwise end at the first zero.
    EXPECT_EQ(AsText(*host::ReadFile("LEVEL1\\scrcache.bin")), "\2\0\0\0\12crate.scr\0\11tank.scr\0"sv);
}
