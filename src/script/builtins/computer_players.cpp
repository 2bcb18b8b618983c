// Built-ins that make and command computer players. An empty name means the AI of the calling script's project.
#include "script/ai/ai_creation.h"
#include "script/ai/ai_list.h"
#include "script/ai/ai_orders.h"
#include "script/builtins/handlers.h"
#include "world/events.h"
#include "world/upcalls.h"

#include <cstdio>

namespace {

// The own project is looked up only for an empty name, so a script bound to no project can still
// command AIs by name.
std::vector<AI*> AIsMeant(Caller caller, Text name) { return GetAIList(name, *name ? nullptr : &OwnProjectOf(caller)); }

} // namespace

void ZOLAddNewAI(Text name, Vec3 position) { AddNewAI(name, position); }

void ZOLSpawnAI(Text name) { SpawnAIs(name); }

void ZOLDeleteAI(Caller caller) {
    if (!caller.Project) return;
    const TickFunc deleteAI = [](Project& body) { DeleteAIAndPlayer(body); };
    // The deletion is left to a timed event at the current gPacketCounter, so that the project is
    // not removed inside the handler its own script is calling.
    AddTimedEvent(gPacketCounter, deleteAI, *caller.Project);
}

void ZOLAttack(OwnProject own, AnyNumber) { AIStartAttack(own); }

void ZOLSetAIMoveTo(Caller caller, Text name, Vec3 point) { SetAIMoveTo(AIsMeant(caller, name), point); }

void ZOLSetAITargetTo(Caller caller, Text name, Vec3 point) { SetAITargetTo(AIsMeant(caller, name), point); }

void ZOLSetAIVars(Caller caller, Text name, int which, float value) {
    const auto variable = static_cast<AIVar>(which);
    // For Target the value is a player's number. HumanAt is called only for its check, before any
    // AI is changed.
    if (variable == AIVar::Target) HumanAt(ToInt(value));
    SetAIVar(AIsMeant(caller, name), variable, value);
}

void ZOLAIToVehicle(Caller caller, Text name) { QueueAIToVehicle(AIsMeant(caller, name)); }

// Only a warning is printed, but both numbers are still declared so that they are popped.
void ZOLPatrolMode(OwnProject own, AnyNumber, AnyNumber) {
    std::printf("WARNING: SetAIWalkRoute() called for DataIndex:%d\n", own->Dataindex);
}
