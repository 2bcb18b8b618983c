// How the engine tells a project's script that something has happened to it.
#pragma once

#include "script/machine/script.h"

// None when the project has no script or the script has no such function.
const ScriptFunction* FindEventFunction(const Project& project, std::string_view name);

// The function must have exactly as many parameters.
void CallScriptOne(ScriptInstance& instance, const ScriptFunction& function, float a);
void CallScriptTwo(ScriptInstance& instance, const ScriptFunction& function, float a, float b);
void CallScriptThree(ScriptInstance& instance, const ScriptFunction& function, float a, float b, float c);
void CallScriptFour(ScriptInstance& instance, const ScriptFunction& function, float a, float b, float c, float d);

// Run the function of that name in the project's script. False, and no error, when there is none.
bool RaiseScriptEvent(Project& project, std::string_view name);
bool RaiseScriptEvent(Project& project, std::string_view name, float a);
bool RaiseScriptEvent(Project& project, std::string_view name, float a, float b);
bool RaiseScriptEvent(Project& project, std::string_view name, float a, float b, float c);
bool RaiseScriptEvent(Project& project, std::string_view name, float a, float b, float c, float d);

// Raises "activate" on the other projects within reach. True when one of them had it.
bool ActivateNearbyScripts(const Project& user);
