// Level 1 without its garrison, and a way to call one built-in through real bytecode.
#pragma once

#include "host/files.h"
#include "sample_data/kit/script_builder.h"
#include "script/machine/machine.h"
#include "script/machine/script_reader.h"
#include "support/fatal.h"
#include "support/play.h"
#include "world/hierarchy.h"
#include "world/object_database.h"

#include <gmock/gmock.h>

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is (" << arg.X << ", " << arg.Y << ", " << arg.Z << ")";
    return Distance(arg, expected) < 1e-3f;
}

// Execute does the work for the other helpers: it builds a script with a single function, binds it
// to Own and runs it, and Call, Error and Printed differ only in what they catch.
class BuiltinFixture : public testing::Test {
protected:
    // Variables for results. Before each call they hold kUntouched.
    static constexpr sample::Var kR{0}, kS{1}, kT{2};
    // Tells a result of 0 from a variable that the built-in never wrote.
    static constexpr float kUntouched = -77;

    BuiltinFixture() { Instance.VariableBase = AllocScriptVars(Script{.VariableBytes = 3 * kScriptVariableSize}); }

    // As the script of `Own`. Returns the three variables.
    Vec3 Execute(const std::function<void(sample::ScriptBuilder&)>& body) {
        sample::ScriptBuilder builder;
        // Declares the three in order, so that kR, kS and kT, which are the numbers 0 to 2, name
        // them.
        for (int count = 0; count < 3; ++count) builder.Variable();
        builder.Function("go", [&] { body(builder); });
        Instance.Script = &ReadScript("probe.scr", builder.Build());
        Instance.Project = Own;
        std::fill_n(&VariableOf(Instance, 0), 3, kUntouched);

        // A built-in that took too many or too few arguments off the stack would leave a different
        // depth.
        const int depth = ScriptStackDepth();
        ExecuteScript(Instance, &Instance.Script->Functions[0]);
        EXPECT_EQ(ScriptStackDepth(), depth);
        return {VariableOf(Instance, 0), VariableOf(Instance, 1), VariableOf(Instance, 2)};
    }

    Vec3 Call3(const char* builtin, const auto&... arguments) {
        return Execute([&](sample::ScriptBuilder& script) { script.Call(builtin, arguments...); });
    }
    // Returns kR.
    float Call(const char* builtin, const auto&... arguments) { return Call3(builtin, arguments...).X; }
    std::string Error(const char* builtin, const auto&... arguments) {
        return FatalText([&] { Call(builtin, arguments...); });
    }
    std::string Printed(const char* builtin, const auto&... arguments) {
        testing::internal::CaptureStdout();
        Call(builtin, arguments...);
        return testing::internal::GetCapturedStdout();
    }

    static Project& Place(const char* name, Vec3 position) {
        Project& project = GetProject(name);
        // Without the simulated flags the project stays where the test puts it.
        ClearFlags(project, kSimulated);
        SetProjectPosition(project, position);
        return project;
    }

    // Members are built in this order, and the references below need a running game.
    Play Game{{.Prepare = [] { ASSERT_TRUE(host::WriteFile("LEVEL1\\AI.DAT", {})); }}};
    Player& Hero = Game.Hero();
    Player& Car = *NotUsedPlayersTable.at(0);
    // Two pieces of scenery without scripts.
    Project& Rock = Place("boulder", {10, -400, -1200});
    Project& Other = Place("boulder", {310, -800, -1200});
    // Read at each call, so a test points it elsewhere to make the next script run as another
    // project's.
    Project* Own = &Rock;

private:
    ScriptInstance Instance;
};
