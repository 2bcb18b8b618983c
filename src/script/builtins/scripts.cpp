// Built-ins that call other scripts and find their instances.
#include "base/fatal.h"
#include "base/text.h"
#include "script/builtins/handlers.h"
#include "script/machine/calls.h"
#include "script/machine/instances.h"
#include "world/world_objects.h"

#include <cstdio>

namespace {

// What lies on the stack above the arguments of the function that is called.
struct CallHead {
    Text Target; // empty for the caller itself
    // The instance number for ZOLCallScript, the number of the project for ZOLCallScript_inst.
    int Number;
    Text Function;
    float Delay; // seconds; below 0 for at once
};

// Pops in the reverse of the order in which the script pushed: delay, function, number, target.
// Afterwards the arguments of the called function lie on top.
CallHead PopCallHead() {
    CallHead head{};
    // The delay is optional. If the top of the stack is a string, it is already the function name
    // and no delay was given, which -1 records.
    head.Delay = ScriptStackTopNotString() ? PopStackValue() : -1;
    head.Function = PopStackString();
    head.Number = ToInt(PopStackValue());
    head.Target = PopStackString();
    return head;
}

std::string WithExtension(std::string_view name) {
    // "door" becomes "door.scr", while a name with a dot anywhere in it stays as it is.
    return std::string(name) + (name.find('.') == name.npos ? ".scr" : "");
}

void MakeCall(ScriptInstance& target, const ScriptFunction& function, float delay) {
    // A delay of 0 still goes through CallScriptLater; just a negative one runs the function at
    // once.
    delay >= 0 ? CallScriptLater(target, function, delay) : CallScriptNow(target, function);
}

void DropCall(const ScriptFunction& function) {
    // One cell for each parameter. Left on the stack, they would be taken for the arguments of
    // whatever pops next.
    for (size_t count = function.Parameters.size(); count > 0; --count) PopStackCell();
    std::printf("ZOLCallScript() function not called\n");
}

[[noreturn]] void FunctionNotFound(Text prefix, Caller caller, const CallHead& head, const Script& script) {
    FatalError("%sZOLCallScript. from script:%s ScriptNumber=%d ScriptName=%s pFunction \"%s\" %p not found!\n", prefix,
               caller.Script->Name, head.Number, script.Name, head.Function, nullptr);
}

} // namespace

void ZOLCallScript(ScriptInstance& caller) {
    const CallHead head = PopCallHead();
    const std::string name = WithExtension(head.Target);
    // An empty target means the caller itself, and the number is then ignored.
    if (ScriptInstance* target = *head.Target ? FindBoundInstance(head.Number, name) : &caller) {
        // The function is looked up in the script of the target, as the caller's script may not
        // know it.
        const ScriptFunction* function = GetScriptFunction(head.Function, *target->Script);
        if (!function) FunctionNotFound("", caller, head, *target->Script);
        return MakeCall(*target, *function, head.Delay);
    }

    // Only the function can say how many arguments there are to drop.
    const ScriptInstance* first = FindScriptInstance(name);
    // No bound instance has the number, but any instance of the script can tell the parameter
    // count. Without one the stack cannot be put right, so the game stops.
    if (!first) FatalError("AbortCall: ZOLCallScript() scriptname:%s not found", name.c_str());
    const ScriptFunction* function = GetScriptFunction(head.Function, *first->Script);
    if (!function) FunctionNotFound("AbortCall: ", caller, head, *first->Script);
    DropCall(*function);
}

void ZOLCallScript_inst(ScriptInstance& caller) {
    const CallHead head = PopCallHead();
    if (ScriptInstance* target = *head.Target ? FindInstanceOfProject(head.Target, head.Number) : &caller) {
        const ScriptFunction* function = GetScriptFunction(head.Function, *target->Script);
        if (!function) {
            FatalError("ZOLCallScript_inst. from script:%s ScriptName=%s.%d pFunction \"%s\" not found!\n",
                       caller.Script->Name, head.Target, head.Number, head.Function);
        }
        return MakeCall(*target, *function, head.Delay);
    }

    // Above, the target was taken as the name of a project; here the same text is taken as the
    // name of a script, which needs its extension.
    const std::string name = WithExtension(head.Target);
    const ScriptInstance* first = FindScriptInstance(name);
    if (!first) FatalError("AbortCall_inst: ZOLCallScript() scriptname:%s not found", name.c_str());
    const ScriptFunction* function = GetScriptFunction(head.Function, *first->Script);
    if (!function) FatalError("AbortCall_inst 2");
    DropCall(*function);
}

void ZOLGetProInstanceNr(ProjectOrOwn project, Result number) { number.Set(GetScriptInstanceNr(project->Script)); }

void ZOLGetInstanceNr(Text name, int extension, Result number) {
    const int index = FindWorldObject(Format(extension < 10 ? "%s.0%d" : "%s.%d", name, extension));
    // A missing object counts as having no script, so GetScriptInstanceNr gets null and Pro is not
    // indexed with kNoProject.
    number.Set(GetScriptInstanceNr(index == kNoProject ? nullptr : Pro[index]->Script));
}

void ZOLInstanceNrExists(Text script, int number, Result exists) {
    // The name is used as given: unlike ZOLCallScript, this adds no ".scr".
    exists.Set(FindBoundInstance(number, script) != nullptr);
}
