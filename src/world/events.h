// Work put off to a later tick. Events of one tick run in the order in which they were queued.
#pragma once

#include "base/bytes.h"
#include "world/project.h"

struct ScriptEvent;

// The argument is a number or an address.
using TimedFunc = void (*)(intptr_t argument);

// For these two the current tick means the next one. A timed call runs whatever has become of its argument; a timed
// event is dropped when its project is freed.
void AddTimedCall(int tick, TimedFunc routine, intptr_t argument);
void AddTimedEvent(int tick, TickFunc routine, Project& project);
// A delayed script call, for exactly this tick. `project` is the event's own, which drops it when it is freed.
void AddEvent(ScriptEvent& event, const Project* project, int tick);

// Runs every event that is due, those queued meanwhile too.
void RunEvents();

// Drops the project's timed events and script events.
void DeleteAllPtrEvents(Project* project);
// Drops the timed calls that carry this address; due before the record there is deleted.
void DeleteTimedCallsWith(const void* argument);
void DeleteAllEvents();
int nEventsUsed();

// Saves the script events of those projects without a lifetime that a load puts back at their index.
void SaveScriptEvents(ByteWriter& out, bool (*keepsItsIndex)(const Project& project));
void LoadScriptEvents(ByteReader& in);
