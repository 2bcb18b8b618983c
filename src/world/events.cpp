/*
 * Keeps one queue of timed calls, project calls and script events, sorted by tick, from whose back
 * RunEvents takes whatever is due by gPacketCounter. Two tallies shadow the queue, so each
 * insertion and removal has to change both together. A tally that fell short would make a deletion
 * return early and leave a call queued for a project that is going away.
 */
#include "world/events.h"

#include "base/fatal.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <variant>

namespace {

struct TimedCall {
    TimedFunc Routine;
    intptr_t Argument;
};

struct ProjectCall {
    TickFunc Routine;
    Project* Target;
};

struct ScriptCall {
    ScriptEvent* Event;
    const Project* Target; // the project that the instance was bound to when the call was made
};

struct Event {
    int Tick;
    std::variant<TimedCall, ScriptCall, ProjectCall> Work;

    ScriptEvent* Script() const {
        const auto* script = std::get_if<ScriptCall>(&Work);
        return script ? script->Event : nullptr;
    }
};

// Sorted so that the event to run next is the last.
std::vector<Event> EventQueue;

// How many queued events each project and each argument of a timed call has, so that a deletion walks the queue only
// when it will find something there. Only ever looked up, never walked.
std::unordered_map<const Project*, int> EventsOfProject;
std::unordered_map<intptr_t, int> CallsWithArgument;

template <typename Key>
void Tally(std::unordered_map<Key, int>& counts, Key key, int change) {
    // An entry is dropped at zero, so contains() alone tells whether anything is queued for the
    // key.
    if ((counts[key] += change) == 0) counts.erase(key);
}
void Count(const TimedCall& call, int change) { Tally(CallsWithArgument, call.Argument, change); }
void Count(const ScriptCall& call, int change) { Tally(EventsOfProject, call.Target, change); }
// The key type is spelled out because Target is a Project* while the map is keyed by const
// Project*, which deduction cannot reconcile.
void Count(const ProjectCall& call, int change) { Tally<const Project*>(EventsOfProject, call.Target, change); }
void Count(const Event& event, int change) {
    std::visit([=](const auto& work) { Count(work, change); }, event.Work);
}

void Enqueue(const Event& event) {
    // Equal ticks run in the order they were added: with 9 7 7 5 queued, a new 7 goes in right
    // after the 9, and the back runs first.
    const auto place = std::ranges::partition_point(EventQueue, [&](const Event& e) { return e.Tick > event.Tick; });
    AllocateOrDie("out of mem", [&] {
        EventQueue.insert(place, event);
        Count(event, 1);
    });
}

// Keeps the order of the others.
template <typename Removes>
void RemoveEvents(Removes removes) {
    std::erase_if(EventQueue, [&](const Event& event) {
        if (!removes(event)) return false;
        // The test may have freed the script event by now, so Count relies on the stored Target
        // and does not look into Event.
        Count(event, -1);
        return true;
    });
}

// A routine that queues itself again for the current tick would otherwise run over and over within
// one RunEvents.
int NotThisTick(int tick) { return tick == gPacketCounter ? tick + 1 : tick; }

void Run(const TimedCall& call) { call.Routine(call.Argument); }
void Run(const ProjectCall& call) { call.Routine(*call.Target); }
void Run(const ScriptCall& call) { RunScriptEvent(*call.Event); }

} // namespace

void AddTimedCall(int tick, TimedFunc routine, intptr_t argument) {
    Enqueue({NotThisTick(tick), TimedCall{routine, argument}});
}

void AddTimedEvent(int tick, TickFunc routine, Project& project) {
    Enqueue({NotThisTick(tick), ProjectCall{routine, &project}});
}

// The tick is kept as given, so a script event added for the current tick during RunEvents still
// runs in that pass.
void AddEvent(ScriptEvent& event, const Project* project, int tick) { Enqueue({tick, ScriptCall{&event, project}}); }

void RunEvents() {
    while (!EventQueue.empty() && EventQueue.back().Tick <= gPacketCounter) {
        // Off the queue before it runs: its routine may add and remove events.
        const Event event = EventQueue.back();
        EventQueue.pop_back();
        Count(event, -1);
        std::visit([](const auto& work) { Run(work); }, event.Work);
    }
}

void DeleteAllPtrEvents(Project* project) {
    if (!project) FatalError("Project NULL in DeleteAllPtrEvents()");
    if (!EventsOfProject.contains(project)) return;
    RemoveEvents([project](const Event& event) {
        if (const auto* call = std::get_if<ProjectCall>(&event.Work)) return call->Target == project;
        return event.Script() && CheckAndFreeScriptEventProject(event.Script(), project);
    });
}

void DeleteTimedCallsWith(const void* argument) {
    const auto value = reinterpret_cast<intptr_t>(argument);
    if (!CallsWithArgument.contains(value)) return;
    RemoveEvents([value](const Event& event) {
        const auto* call = std::get_if<TimedCall>(&event.Work);
        return call && call->Argument == value;
    });
}

void DeleteAllEvents() {
    std::printf("DeleteAllEvents()\n");
    // The queue holds only pointers to script events, so they are freed before it is cleared.
    for (const Event& event : EventQueue) {
        if (event.Script()) FreeScriptEvent(*event.Script());
    }
    EventQueue.clear();
    EventsOfProject.clear();
    CallsWithArgument.clear();
}

int nEventsUsed() { return static_cast<int>(EventQueue.size()); }

void SaveScriptEvents(ByteWriter& out, bool (*keepsItsIndex)(const Project& project)) {
    // One test serves both the count and the writing, since the reader takes exactly as many
    // records as the count says.
    const auto isSaved = [=](const Event& event) {
        const Project* project = event.Script() ? GetScriptEventProject(*event.Script()) : nullptr;
        return project && project->BirthTick == kImmortal && keepsItsIndex(*project);
    };
    const auto count = static_cast<int>(std::ranges::count_if(EventQueue, isSaved));
    std::printf("Save nScriptEvents=%d\n", count);
    out.I32(count);
    // From the back, thus in running order, with ticks relative to now: an event for tick 120
    // saved at tick 100 is written as 20.
    for (auto event = EventQueue.rbegin(); event != EventQueue.rend(); ++event) {
        if (isSaved(*event)) SaveScriptEvent(*event->Script(), event->Tick - gPacketCounter, out);
    }
}

void LoadScriptEvents(ByteReader& in) {
    const int count = in.I32();
    std::printf("Load nScriptEvents=%d\n", count);
    std::fflush(stdout);
    for (int i = 0; i < count; ++i) LoadScriptEvent(in);
}
