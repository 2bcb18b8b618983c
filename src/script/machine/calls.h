// One script calling another's function, at once or after a delay. The arguments lie on the value stack.
#pragma once

#include "script/machine/script.h"

// Variables among the arguments receive the final values of their parameters.
void CallScriptNow(ScriptInstance& target, const ScriptFunction& function);
// On the next tick at the earliest. Variables pass only their values.
void CallScriptLater(ScriptInstance& target, const ScriptFunction& function, float seconds);
