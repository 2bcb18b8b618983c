/*
 * Carries calls from one script function to another, at once or through the event queue. Both ways
 * pop the arguments from the value stack, the last one first, while the caller is still the
 * innermost running function, since variable cells are read against it. An immediate call writes
 * them into the target's variables, runs it and copies results back; a delayed one keeps the
 * values in pooled records until RunScriptEvent uses them or they are freed. A waiting event
 * counts only while its instance is bound to the project it had at the call.
 */
#include "script/machine/calls.h"

#include "script/machine/machine.h"
#include "world/events.h"
#include "world/memory.h"
#include "world/projects.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>
#include <ranges>

struct ScriptEventArg {
    float Value = 0;
    ScriptEventArg* Next = nullptr;
};

struct ScriptEvent {
    ScriptInstance* Instance = nullptr;
    ::Project* Project = nullptr; // the one that the instance was bound to when the call was made
    const ScriptFunction* Function = nullptr;
    ScriptEventArg* Arguments = nullptr; // the first one first
};

namespace {

ChunkPool<ScriptEvent, 64> EventPool;
ChunkPool<ScriptEventArg, 64> ArgumentPool;

// Slots rather than references, because ScriptVars may move while the called function runs. Slots
// stay below 65536, so 16 bits hold them.
struct CopyBack {
    uint16_t CallerSlot, ParameterSlot;
};
// Shared by all nested immediate calls, so 256 pairs is the limit for the whole chain and not for
// one call.
std::array<CopyBack, 256> VarnrStack;
size_t VarnrDepth = 0;

void PushVarnr(int callerSlot, int parameterSlot) {
    if (VarnrDepth == VarnrStack.size()) FatalError("PushVarnr stackoverflow");
    VarnrStack[VarnrDepth++] = {static_cast<uint16_t>(callerSlot), static_cast<uint16_t>(parameterSlot)};
}

ScriptEvent& NewScriptEvent(ScriptInstance& instance, const ScriptFunction& function) {
    return EventPool.Take() = {.Instance = &instance, .Project = instance.Project, .Function = &function};
}

// A delay too long for the tick counter means never.
int TickAfter(int ticks) { return ToInt(static_cast<double>(gPacketCounter) + ticks); }

} // namespace

void CallScriptNow(ScriptInstance& target, const ScriptFunction& function) {
    const size_t outerDepth = VarnrDepth;
    for (const uint16_t parameter : function.Parameters | std::views::reverse) {
        int slot = kNoSlot;
        VariableOf(target, parameter) = PopStackValue(&slot);
        if (slot != kNoSlot) PushVarnr(slot, target.VariableBase + parameter);
    }
    ExecuteScript(target, &function);
    // Nested calls have already taken off their own pairs, so this stops at the pairs of this
    // call. The first parameter's pair comes off first: when one variable is passed for both of
    // two parameters, it ends with the value of the second.
    while (VarnrDepth > outerDepth) {
        const CopyBack pair = VarnrStack[--VarnrDepth];
        ScriptVars[pair.CallerSlot] = ScriptVars[pair.ParameterSlot];
    }
}

void CallScriptLater(ScriptInstance& target, const ScriptFunction& function, float seconds) {
    ScriptEvent& event = NewScriptEvent(target, function);
    for (size_t count = function.Parameters.size(); count > 0; --count) {
        // Each value popped goes in front of the ones after it, so the finished list starts with
        // the first argument.
        event.Arguments = &(ArgumentPool.Take() = {PopStackValue(), event.Arguments});
    }
    // A delay of 0 becomes one tick: a call made at tick 1000 is due at 1001.
    AddEvent(event, event.Project, TickAfter(std::max(SecondsToTicks(seconds), 1)));
}

// Null once the instance has been freed or bound to another project, and also for an event that
// was made without a project.
Project* GetScriptEventProject(const ScriptEvent& event) {
    return event.Instance->Project == event.Project ? event.Project : nullptr;
}

void RunScriptEvent(ScriptEvent& event) {
    if (!GetScriptEventProject(event)) return FreeScriptEvent(event);
    ScriptInstance& instance = *event.Instance;
    const ScriptFunction* function = event.Function;
    const ScriptEventArg* argument = event.Arguments;
    // The list needs no end check: both places that build it add one value for each parameter.
    for (const uint16_t parameter : function->Parameters) {
        VariableOf(instance, parameter) = argument->Value;
        argument = argument->Next;
    }
    // The record goes back to the pool before the script runs, as the script may take records for
    // delayed calls of its own. From here on only the copied pointers may be used.
    FreeScriptEvent(event);
    ExecuteScript(instance, function);
}

void FreeScriptEvent(ScriptEvent& event) {
    while (ScriptEventArg* argument = event.Arguments) {
        event.Arguments = argument->Next;
        ArgumentPool.Give(*argument);
    }
    EventPool.Give(event);
}

bool CheckAndFreeScriptEventProject(ScriptEvent* event, Project* project) {
    if (!event || !project) FatalError("CheckAndFreeScriptEventProject NULL args");
    if (event->Project != project) return false;
    FreeScriptEvent(*event);
    return true;
}

// The argument count is not written; loading takes it from the function's parameters, in the same
// order. The name's length includes one closing byte, so "Go" is stored with length 3.
void SaveScriptEvent(const ScriptEvent& event, int ticksLeft, ByteWriter& out) {
    const Project* project = GetScriptEventProject(event);
    if (!project) return;
    const std::string_view name = event.Function->Name;
    out.I32(ticksLeft);
    out.I32(project->ProInx);
    out.I32(static_cast<int>(name.size() + 1));
    out.Text(name, name.size() + 1);
    for (const ScriptEventArg* argument = event.Arguments; argument; argument = argument->Next)
        out.F32(argument->Value);
    std::printf("SaveScriptEvent(%s) at %d\n", event.Function->Name, ticksLeft);
}

void LoadScriptEvent(ByteReader& in) {
    const int ticksLeft = in.I32();
    const Project& project = *Pro[in.CheckIndex(in.I32(), Pro.size(), "project of a script event")];
    const std::string name = in.Text(in.Count(sizeof(char)));
    std::printf("LoadScriptEvent(%s) at %d\n", name.c_str(), ticksLeft);
    std::fflush(stdout);

    // Events can be loaded only after the projects have their scripts bound.
    if (!project.Script) {
        std::printf("LoadScriptEvent(). Pro[%d] has not scriptinstance. Pro dataindex=%d\n", project.ProInx,
                    project.Dataindex);
        FatalError("LoadScriptEvent(). Project has not scriptinstance");
    }
    const ScriptFunction* function = GetScriptFunction(name, *project.Script->Script);
    if (!function) {
        std::printf("LoadScriptEvent(). pFunction \"%s\" not found!\n", name.c_str());
        FatalError("LoadScriptEvent(). pFunction not found");
    }

    ScriptEvent& event = NewScriptEvent(*project.Script, *function);
    ScriptEventArg** link = &event.Arguments;
    for (size_t count = function->Parameters.size(); count > 0; --count) {
        *link = &(ArgumentPool.Take() = {in.F32()});
        link = &(*link)->Next;
    }
    AddEvent(event, event.Project, TickAfter(ticksLeft));
}
