/*
 * Lets the engine run a script function by name with a fixed number of floats. RaiseScriptEvent
 * looks the function up through FindEventFunction, and the CallScript family writes the values
 * straight into its parameter variables and executes it. The value stack is not used, so nothing
 * is copied back to the engine.
 */
#include "script/machine/engine_events.h"

#include "base/fatal.h"
#include "script/machine/machine.h"
#include "world/hierarchy.h"
#include "world/projects.h"
#include "world/upcalls.h"

namespace {

// Measured from the project's radius and not from its centre: with radius 10, a user at distance
// 24 is in reach (14), one at 25 is not (15).
constexpr float kActivateReach = 15;

// A script that declares such a function with another number of parameters ends the program, while
// one that lacks the function is merely passed over by Raise.
void CallScript(const char* routine, ScriptInstance& instance, const ScriptFunction& function,
                std::initializer_list<float> values) {
    if (function.Parameters.size() != values.size()) FatalError("%s nParams error", routine);
    const uint16_t* parameter = function.Parameters.data();
    for (const float value : values) VariableOf(instance, *parameter++) = value;
    ExecuteScript(instance, &function);
}

// Gives ExecuteScript the shape that Raise expects. Parameters are not counted here; if the
// function has some, they keep the values they last had.
void CallScriptNone(ScriptInstance& instance, const ScriptFunction& function) { ExecuteScript(instance, &function); }

// A function that was found implies that project.Script is set. The result says that the function
// exists, not that it ran: while ScriptsDisabled is set it is still true.
template <typename Call, typename... Values>
bool Raise(Project& project, std::string_view name, Call call, Values... values) {
    const ScriptFunction* function = FindEventFunction(project, name);
    if (function) call(*project.Script, *function, values...);
    return function != nullptr;
}

} // namespace

const ScriptFunction* FindEventFunction(const Project& project, std::string_view name) {
    return project.Script ? GetScriptFunction(name, *project.Script->Script) : nullptr;
}

bool HasScriptFunction(const Project& project, std::string_view function) {
    return FindEventFunction(project, function) != nullptr;
}

void CallScriptOne(ScriptInstance& instance, const ScriptFunction& function, float a) {
    CallScript("CallScriptOne", instance, function, {a});
}

void CallScriptTwo(ScriptInstance& instance, const ScriptFunction& function, float a, float b) {
    CallScript("CallScriptTwo", instance, function, {a, b});
}

void CallScriptThree(ScriptInstance& instance, const ScriptFunction& function, float a, float b, float c) {
    CallScript("CallScriptThree", instance, function, {a, b, c});
}

void CallScriptFour(ScriptInstance& instance, const ScriptFunction& function, float a, float b, float c, float d) {
    CallScript("CallScriptFour", instance, function, {a, b, c, d});
}

bool RaiseScriptEvent(Project& project, std::string_view name) { return Raise(project, name, CallScriptNone); }

bool RaiseScriptEvent(Project& project, std::string_view name, float a) {
    return Raise(project, name, CallScriptOne, a);
}

bool RaiseScriptEvent(Project& project, std::string_view name, float a, float b) {
    return Raise(project, name, CallScriptTwo, a, b);
}

bool RaiseScriptEvent(Project& project, std::string_view name, float a, float b, float c) {
    return Raise(project, name, CallScriptThree, a, b, c);
}

bool RaiseScriptEvent(Project& project, std::string_view name, float a, float b, float c, float d) {
    return Raise(project, name, CallScriptFour, a, b, c, d);
}

// The script receives the other project's index as a float, followed by the three parts of the
// normal, so its "touched" must take four parameters.
void RaiseTouched(Project& project, const Project& other, Vec3 normal) {
    RaiseScriptEvent(project, "touched", other.ProInx, normal.X, normal.Y, normal.Z);
}

void RaiseHitItem(Project& item, const Project& toucher, int kind, int playerIndex) {
    RaiseScriptEvent(item, "HitItem", toucher.ProInx, kind, playerIndex);
}

bool ActivateNearbyScripts(const Project& user) {
    bool activated = false;
    // By index, since a script may add projects.
    for (int index = 0; index < PMax(); ++index) {
        // Looked up afresh in each round and not used after the event, since the script that runs
        // may change the table.
        Project& project = *Pro[index];
        if (&project == &user || !project.Script) continue;
        if (Distance(WorldPositionOf(project), WorldPositionOf(user)) - project.Radius < kActivateReach) {
            // The call stands on the right of |=, so it is made for each project in reach, even
            // after one has already answered.
            activated |= RaiseScriptEvent(project, "activate");
        }
    }
    return activated;
}
