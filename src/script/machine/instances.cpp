/*
 * Gives projects their script instances and takes them away again. BindScript turns a name into a
 * script file, loads the script unless it is loaded already, takes a free instance or appends a
 * new one, links it with the project and runs "startup"; Unbind runs "killed" and frees the
 * instance for the next binding. Instances stay in their script's list, so an instance's place
 * there serves as its number. Saved state can be read back only into a project whose script is
 * already bound.
 */
#include "script/machine/instances.h"

#include "base/text.h"
#include "game/session/players.h"
#include "script/machine/engine_events.h"
#include "script/machine/machine.h"
#include "script/machine/script_files.h"
#include "world/hierarchy.h"
#include "world/memory.h"
#include "world/world_objects.h"

#include <algorithm>
#include <cstdio>

namespace {

ChunkPool<ScriptInstance, 384> InstancePool;

// "tank" and "tank.03" both lead to "tank.scr", unless a file "tank.03" exists.
std::optional<std::string> FindScriptFile(std::string_view name) {
    const size_t dot = name.find('.');
    if (dot != name.npos) {
        if (ScriptFileExists(name)) return std::string(name);
        // For "tank.scr" the fallback below would only build the same name again, which has just
        // been found missing. Any other ending that starts with a small s gives up here too.
        if (name.substr(dot + 1).starts_with('s')) return std::nullopt;
    }
    std::string file = std::string(BeforeDot(name)) + ".scr";
    if (!ScriptFileExists(file)) return std::nullopt;
    return file;
}

// The first free instance is reused, otherwise a new one goes at the end of the list. Appending
// keeps the numbers of the existing instances unchanged.
ScriptInstance& TakeInstance(Script& script) {
    ScriptInstance** link = &script.FirstInstance;
    while (*link && (*link)->Project) link = &(*link)->Next;
    if (!*link) {
        const auto base = static_cast<uint16_t>(AllocScriptVars(script));
        *link = &(InstancePool.Take() = {.Script = &script, .VariableBase = base});
    }
    return **link;
}

void Unbind(ScriptInstance& instance) {
    // "killed" runs while the links still stand, so the script can still reach its project and
    // TakeInstance cannot hand out the instance meanwhile.
    if (const ScriptFunction* killed = GetScriptFunction("killed", *instance.Script)) ExecuteScript(instance, killed);
    if (instance.Project) instance.Project->Script = nullptr;
    instance.Project = nullptr;
}

// A "startup" with one parameter gets the number after the first dot: 3 for "tank.03", -1 for
// "tank". With any other count it runs with its parameters as they are.
void RunStartup(ScriptInstance& instance, const ScriptFunction& startup, std::string_view name) {
    if (startup.Parameters.size() != 1) return ExecuteScript(instance, &startup);
    const size_t dot = name.find('.');
    CallScriptOne(instance, startup, dot == name.npos ? -1 : ParseFloat(name.substr(dot + 1)));
}

bool HasPart(const Player& player, const Project& project) {
    const std::span<const int> parts = PartIndices(player);
    return std::ranges::find(parts, project.ProInx) != parts.end();
}

} // namespace

void BindScript(std::string_view name, Project* project, Binding binding) {
    const bool remembersMisses = project && binding == Binding::Plain;
    // Spares a repeated file search for a project known to have no script. A name with a dot is
    // still looked up, since a file of exactly that name may exist.
    if (remembersMisses && project->PlainScriptNotFound && name.find('.') == name.npos) return;
    const std::optional<std::string> file = FindScriptFile(name);
    if (!file) {
        if (remembersMisses) project->PlainScriptNotFound = true;
        return;
    }

    Script* loaded = FindLoadedScript(*file);
    Script& script = loaded ? *loaded : LoadScript(*file);
    ScriptInstance& instance = TakeInstance(script);
    instance.ProgramCounter = 0;
    // Both links are set before "startup" runs, so that it already finds its project.
    instance.Project = project;
    if (project) project->Script = &instance;

    const ScriptFunction* startup = GetScriptFunction("startup", script);
    if (startup) RunStartup(instance, *startup, name);
    // A script that consists of "startup" alone has nothing left to run, so its instance is freed
    // at once for the next binding.
    if (!project || (startup && script.Functions.size() == 1)) Unbind(instance);
}

void BindScript(Project& project, std::string_view name) { BindScript(name, &project, Binding::Plain); }

void UnbindScript(Project& project) {
    if (project.Script) Unbind(*project.Script);
}

ScriptInstance* FindScriptInstance(std::string_view scriptName) {
    const Script* script = FindLoadedScript(scriptName);
    return script ? script->FirstInstance : nullptr;
}

ScriptInstance* FindBoundInstance(int number, std::string_view scriptName) {
    for (ScriptInstance* instance = FindScriptInstance(scriptName); instance; instance = instance->Next) {
        // A free instance at that place gives null, not the next bound one. A negative number
        // never reaches 0 and also ends in null.
        if (number-- == 0) return instance->Project ? instance : nullptr;
    }
    return nullptr;
}

int GetScriptInstanceNr(const ScriptInstance* instance) {
    if (!instance || !instance->Project) return -1;
    int number = 0;
    for (const ScriptInstance* other = instance->Script->FirstInstance; other != instance; other = other->Next)
        ++number;
    return number;
}

ScriptInstance* FindInstanceOfProject(std::string_view name, int number) {
    const std::string base(name);
    // Number 7 tries "name.07" first and then "name.7"; 12 tries only "name.12".
    int index = number < 10 ? FindWorldObject(Format("%s.0%d", base.c_str(), number)) : kNoProject;
    if (index == kNoProject) index = FindWorldObject(Format("%s.%d", base.c_str(), number));
    return index == kNoProject ? nullptr : Pro[index]->Script;
}

int GetplayerNr(const Project& project) {
    for (int number = 0; number < nPlayers(); ++number) {
        const Player& human = *PlayersTable[number];
        // A human who is being created has no parts yet, while their scripts already start up.
        if (human.nProjects == 0) continue;
        // A human whose body hangs on another project counts as riding: the owner of the topmost
        // project is the vehicle, and its parts are searched first. If two humans share a vehicle,
        // the lower number is returned.
        if (BodyOf(human).Mother) {
            const Player* vehicle = RootOf(BodyOf(human)).Owner;
            if (!vehicle) FatalError("GetplayerNr() mother player is NULL");
            if (HasPart(*vehicle, project)) return number;
        }
        if (HasPart(human, project)) return number;
    }
    return -1;
}

void SaveScriptState(const Project& project, ByteWriter& out) {
    const ScriptInstance* instance = project.Script;
    out.I32(instance != nullptr);
    if (!instance) return;
    const Script& script = *instance->Script;
    out.U16(instance->ProgramCounter);
    out.U16(script.VariableBytes);
    for (int number = 0; number < script.VariableCount(); ++number) out.F32(VariableOf(*instance, number));
    // Fills up to VariableBytes when that is no multiple of 4: 10 bytes are written as two floats
    // and two zeros. LoadScriptState skips the same remainder.
    out.Zeros(script.VariableBytes % kScriptVariableSize);
}

void LoadScriptState(Project& project, ByteReader& in) {
    // A project saved without a script leaves the present one's state untouched.
    if (in.I32() == 0) return;
    ScriptInstance* instance = project.Script;
    if (!instance) {
        std::printf("LoadScriptState(): Pro[%d]->Di=%d %d %d\n", project.ProInx, project.Dataindex, 0, 1);
        FatalError("LoadScriptState()");
    }
    const Script& script = *instance->Script;
    instance->ProgramCounter = in.U16();
    // Floats are matched to variables by position alone, so a script whose variables take up
    // another size cannot take over the saved values.
    if (const int size = in.U16(); size != script.VariableBytes) {
        std::printf("LoadScriptState diff var sizes %d != %d\n", size, script.VariableBytes);
        FatalError("LoadScriptState diff var sizes");
    }
    for (int number = 0; number < script.VariableCount(); ++number) VariableOf(*instance, number) = in.F32();
    in.Skip(script.VariableBytes % kScriptVariableSize);
}
