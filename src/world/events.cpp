#include "world/events.h"

#include "base/fatal.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>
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

struct Event {
    int Tick;
    std::variant<TimedCall, ScriptEvent*, ProjectCall> Work;

    ScriptEvent* Script() const {
        const auto* script = std::get_if<ScriptEvent*>(&Work);
        return script ? *script : nullptr;
    }
};

// Sorted so that the event to run next is the last.
std::vector<Event> EventQueue;

void Enqueue(const Event& event) {
    const auto place = std::ranges::partition_point(EventQueue, [&](const Event& e) { return e.Tick > event.Tick; });
    AllocateOrDie("out of mem", [&] { EventQueue.insert(place, event); });
}

int NotThisTick(int tick) { return tick == gPacketCounter ? tick + 1 : tick; }

void Run(const TimedCall& call) { call.Routine(call.Argument); }
void Run(const ProjectCall& call) { call.Routine(*call.Target); }
void Run(ScriptEvent* event) { RunScriptEvent(*event); }

} // namespace

void AddTimedCall(int tick, TimedFunc routine, intptr_t argument) {
    Enqueue({NotThisTick(tick), TimedCall{routine, argument}});
}

void AddTimedEvent(int tick, TickFunc routine, Project& project) {
    Enqueue({NotThisTick(tick), ProjectCall{routine, &project}});
}

void AddEvent(ScriptEvent& event, int tick) { Enqueue({tick, &event}); }

void RunEvents() {
    while (!EventQueue.empty() && EventQueue.back().Tick <= gPacketCounter) {
        // Off the queue before it runs: its routine may add and remove events.
        const Event event = EventQueue.back();
        EventQueue.pop_back();
        std::visit([](const auto& work) { Run(work); }, event.Work);
    }
}

void DeleteAllPtrEvents(Project* project) {
    if (!project) FatalError("Project NULL in DeleteAllPtrEvents()");
    std::erase_if(EventQueue, [project](const Event& event) {
        if (const auto* call = std::get_if<ProjectCall>(&event.Work)) return call->Target == project;
        return event.Script() && CheckAndFreeScriptEventProject(event.Script(), project);
    });
}

void DeleteTimedCallsWith(const void* argument) {
    std::erase_if(EventQueue, [argument](const Event& event) {
        const auto* call = std::get_if<TimedCall>(&event.Work);
        return call && call->Argument == reinterpret_cast<intptr_t>(argument);
    });
}

void DeleteAllEvents() {
    std::printf("DeleteAllEvents()\n");
    for (const Event& event : EventQueue) {
        if (event.Script()) FreeScriptEvent(*event.Script());
    }
    EventQueue.clear();
}

int nEventsUsed() { return static_cast<int>(EventQueue.size()); }

void SaveScriptEvents(ByteWriter& out, bool (*keepsItsIndex)(const Project& project)) {
    const auto isSaved = [=](const Event& event) {
        const Project* project = event.Script() ? GetScriptEventProject(*event.Script()) : nullptr;
        return project && project->BirthTick == kImmortal && keepsItsIndex(*project);
    };
    const auto count = static_cast<int>(std::ranges::count_if(EventQueue, isSaved));
    std::printf("Save nScriptEvents=%d\n", count);
    out.I32(count);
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
