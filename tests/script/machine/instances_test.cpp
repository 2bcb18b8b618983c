/*
 * Follows script instances through binding, reuse, calls between them, delayed calls and saving.
 * The bodies given to Function write a script's instructions through the builder, and the machine
 * runs them later, when an event is raised or a tick passes. Tank scripts note what reaches them
 * in their variables, crate scripts make the calls, and the tests read the variables back.
 * Variables stay with an instance when its project goes, so the next project to take it finds them
 * as they were.
 */
#include "script/machine/script_fixture.h"
#include "world/hierarchy.h"
#include "world/world_objects.h"

#include <malloc.h>

namespace {

// Tanks keep a record of what happens to them. The crate calls them.
class Instances : public ScriptFixture {
protected:
    Instances() {
        Tank.Function("startup", [&](Var extension) {
            Tank.Set(Number, extension);
            Tank.Set(Bindings, Bindings + 1);
        });
        Tank.Function("killed", [&] { Tank.Set(Deaths, Deaths + 1); });
        Tank.Function("activate", [&] { Tank.Set(Noted, 1); });
        // Two digits show which arguments arrived: 4 and 2 leave 42. Overwriting the first
        // parameter afterwards shows whether the caller's variable follows.
        Tank.Function("note", [&](Var first, Var second) {
            Tank.Set(Noted, first * 10 + second);
            Tank.Set(first, -1);
        });
        Install("tank.scr", Tank.Build());
    }

    // A crate whose "go" is the body.
    Project& CrateWith(const std::function<void()>& body) {
        // The body is captured by reference, which is enough because the script is built before
        // this returns.
        Crate.Function("go", [&] { body(); });
        Install("crate.scr", Crate.Build());
        return GetProject("crate");
    }

    static Project& Place(const char* name) {
        Project& project = GetProject(name);
        AddProjectIndex(name, project.ProInx);
        return project;
    }

    // Must stay ahead of the variables below, whose initialisers call Tank.
    ScriptBuilder Tank, Crate;
    const Var Number = Tank.Variable(), Bindings = Tank.Variable(), Deaths = Tank.Variable(), Noted = Tank.Variable();
};

} // namespace

TEST_F(Instances, StartUpWithTheNumberInTheNameAndAreReusedAsTheyWereLeft) {
    Project& first = GetProject("tank.03");
    Project& second = GetProject("tank");
    EXPECT_EQ(Read(first, Number), 3);
    EXPECT_EQ(Read(second, Number), -1);
    EXPECT_EQ(GetScriptInstanceNr(second.Script), 1);

    FreeProject(first);
    // Freeing the project runs "killed" and leaves instance 0 vacant. The next tank takes it over,
    // so its count of startups is 2 and it inherits one death.
    EXPECT_EQ(FindBoundInstance(0, "tank.scr"), nullptr);
    Project& third = GetProject("tank.a_name_that_is_longer_than_any_buffer");
    EXPECT_EQ(GetScriptInstanceNr(third.Script), 0);
    EXPECT_EQ(Read(third, Bindings), 2);
    EXPECT_EQ(Read(third, Deaths), 1);
    EXPECT_EQ(GetProject("tank.spare").Script, nullptr) << "an extension with an s is a script file's";
}

TEST_F(Instances, RememberAMissingScriptAndDropOneThatOnlyStartsUp) {
    Crate.Function("startup", [&] { Crate.Call("ZOLSetProjectVars", kOwn, ProjectVar::Mass, 7); });
    Install("once.scr", Crate.Build());
    Project& crate = GetProject("crate");
    EXPECT_TRUE(crate.PlainScriptNotFound);
    // once.scr exists, but the mass stays 1, so its startup does not run here. The call with
    // Binding::ForAI does run it, and then lets the instance go because nothing but startup is in
    // the script.
    BindScript(crate, "once");
    EXPECT_EQ(crate.Mass, 1);
    BindScript("once", &crate, Binding::ForAI);
    EXPECT_EQ(crate.Mass, 7);
    EXPECT_EQ(crate.Script, nullptr);
}

TEST_F(Instances, CopyVariablesBackAfterAnImmediateCall) {
    const Var passed = Crate.Variable(), after = Crate.Variable();
    Project& crate = CrateWith([&] {
        Crate.Set(passed, 4);
        // Here 1 is the number of the instance, so the second tank gets the call. It sets its
        // parameter to -1, which is copied back into `passed` before the next line multiplies it
        // by 3.
        Crate.Call("ZOLCallScript", passed, 2, "tank", 1, "note");
        Crate.Set(after, passed * 3);
        // Here 7 is the number in the name, which both tanks have; the one placed first gets the
        // call.
        Crate.Call("ZOLCallScript_inst", 5, 6, "tank", 7, "note");
    });
    Project& first = Place("tank.07");
    Project& second = Place("tank.7");
    RaiseScriptEvent(crate, "go");
    EXPECT_EQ(Read(second, Noted), 42);
    EXPECT_EQ(Read(crate, after), -3);
    EXPECT_EQ(Read(first, Noted), 56);
}

TEST_F(Instances, DropACallToAnInstanceThatIsNotThere) {
    const Var wentOn = Crate.Variable();
    Project& crate = CrateWith([&] {
        Crate.Call("ZOLCallScript", 1, 2, "tank", 0, "note", 0.5);
        Crate.Call("ZOLCallScript_inst", 1, 2, "tank", 9, "note");
        Crate.Set(wentOn, true);
        Crate.Call("ZOLCallScript_inst", "tank", 9, "unknown");
    });
    // No tank has been made yet, so the script itself is unknown, and that is fatal. Once it is
    // loaded, a missing instance only drops the call.
    EXPECT_EQ(FatalText([&] { RaiseScriptEvent(crate, "go"); }),
              "AbortCall: ZOLCallScript() scriptname:tank.scr not found");
    const int leftByTheError = ScriptStackDepth();

    FreeProject(GetProject("tank"));
    EXPECT_EQ(FatalText([&] { RaiseScriptEvent(crate, "go"); }), "AbortCall_inst 2");
    EXPECT_EQ(Read(crate, wentOn), 1);
    // The dropped calls must still take their arguments off the stack, and the delayed one must
    // not be queued.
    EXPECT_EQ(ScriptStackDepth(), leftByTheError);
    EXPECT_EQ(nEventsUsed(), 0);
}

TEST_F(Instances, RunDelayedCallsOnTimeAcrossASaveAndALoad) {
    const Var passed = Crate.Variable();
    Project& crate = CrateWith([&] {
        Crate.Set(passed, 4);
        Crate.Call("ZOLCallScript", passed, 2, "tank", 0, "note", 0.5);
        Crate.Call("ZOLCallScript", 1, 1, "tank", 0, "note", 0.01);
        // The delayed call keeps the 4 it was given, and nothing is copied back when it runs, so
        // this 9 is still there at the end.
        Crate.Set(passed, 9);
    });
    Project& tank = GetProject("tank.5");
    RaiseScriptEvent(crate, "go");
    EXPECT_EQ(Read(tank, Noted), 0);
    RunTicks(1);
    EXPECT_EQ(Read(tank, Noted), 11);

    ByteWriter saved;
    SaveScriptState(tank, saved);
    SaveScriptEvents(saved, [](const Project&) { return true; });
    // Only one byte of the project's index is written out here, so the tank has to have an index
    // below 256.
    const Bytes event = {
        17, 0, 0, 0,   static_cast<uint8_t>(tank.ProInx), 0, 0, 0, 5, 0, 0, 0, 'n', 'o', 't', 'e', 0, 0, 0, 0x80, 0x40,
        0,  0, 0, 0x40};
    EXPECT_THAT(ByteSpan(saved.Data()).last(event.size()), testing::ElementsAreArray(event));

    FreeProject(tank);
    // A saved call names its project by index, so the new tank has to sit in the same place for
    // the call to reach it.
    ASSERT_EQ(&GetProject("tank.6"), &tank);
    RunTicks(100);
    ByteReader in(saved.Data(), "saved");
    LoadScriptState(tank, in);
    LoadScriptEvents(in);
    EXPECT_EQ(Read(tank, Number), 5);
    // A delay of 0.5 is 18 ticks. One had passed before the save, so 17 remain, whatever ran
    // between saving and loading.
    RunTicks(16);
    EXPECT_EQ(Read(tank, Noted), 11);
    RunTicks(1);
    EXPECT_EQ(Read(tank, Noted), 42);
    EXPECT_EQ(Read(crate, passed), 9);

    ByteReader again(saved.Data(), "saved");
    EXPECT_EQ(FatalText([&] { LoadScriptState(crate, again); }), "LoadScriptState diff var sizes");
}

TEST_F(Instances, NeverReceiveTheCallsMeantForTheirPreviousProject) {
    Project& crate = CrateWith([&] { Crate.Call("ZOLCallScript", 4, 2, "tank", 0, "note", 1); });
    Project& freed = GetProject("tank");
    RaiseScriptEvent(crate, "go");
    FreeProject(freed);
    EXPECT_EQ(nEventsUsed(), 0);

    Project& unbound = GetProject("tank");
    RaiseScriptEvent(crate, "go");
    UnbindScript(unbound);
    Project& heir = GetProject("tank");
    // A delay of 1 is 36 ticks, so the call would have come due by now.
    RunTicks(40);
    EXPECT_EQ(Read(heir, Noted), 0);

    RaiseScriptEvent(crate, "go");
    {
        const ScopedScriptsDisabled disabled;
        // Calls that come due while scripts are disabled are used up, not put off.
        RunTicks(40);
    }
    EXPECT_EQ(nEventsUsed(), 0);
    EXPECT_EQ(Read(heir, Noted), 0);
}

TEST_F(Instances, AreActivatedWithinReachOfTheirRadius) {
    Project &near = GetProject("tank"), &far = GetProject("tank"), &user = GetProject("tank");
    // With 14 and 16 units beyond the radius, the limit is pinned between the two. The user itself
    // is not activated.
    SetProjectPosition(near, {14 + near.Radius, 0, 0});
    SetProjectPosition(far, {0, 0, 16 + far.Radius});
    EXPECT_TRUE(ActivateNearbyScripts(user));
    EXPECT_THAT((std::array{Read(near, Noted), Read(far, Noted), Read(user, Noted)}), testing::ElementsAre(1, 0, 0));
}

TEST_F(Instances, KeepNoMemoryOnceThePoolsHaveGrown) {
    Project& crate = CrateWith([&] {
        Crate.Call("ZOLCallScript", Crate.Variable(), 2, "tank", 0, "note");
        Crate.Call("ZOLCallScript", 4, 2, "tank", 0, "note", 1);
    });
    GetProject("tank");
    const auto play = [&](int ticks) {
        for (; ticks > 0; --ticks, RunTicks(1)) RaiseScriptEvent(crate, "go");
        return mallinfo2().uordblks + mallinfo2().hblkhd;
    };
    // Each round queues a call that waits 36 ticks, so 100 rounds bring the queue to its full
    // length. After that even one small block kept per round would show.
    const size_t grown = play(100);
    EXPECT_EQ(play(100000), grown);
}
