// Binding scripts to projects, finding instances, and their part of a saved game.
#pragma once

#include "base/bytes.h"
#include "script/machine/script.h"
#include "world/upcalls.h" // the everyday BindScript, and UnbindScript

enum class Binding {
    Plain,
    ForAI, // the name is not the project's own, so whether it has a script says nothing about the project's type
};

// Binds the script that belongs to the name, if there is one, and runs its "startup". Without a project the script
// just runs once.
void BindScript(std::string_view name, Project* project, Binding binding);

// An instance's number is its place among all instances of its script, free ones included. Script names come with
// their extension.
ScriptInstance* FindBoundInstance(int number, std::string_view scriptName);
// The first instance of the script, bound or free.
ScriptInstance* FindScriptInstance(std::string_view scriptName);
// -1 for none and for a free instance.
int GetScriptInstanceNr(const ScriptInstance* instance);
// The instance of the world object "name.07" or "name.7".
ScriptInstance* FindInstanceOfProject(std::string_view name, int number);

// The number of the human player that the project is a part of, or whose vehicle it is a part of; else -1.
int GetplayerNr(const Project& project);

void SaveScriptState(const Project& project, ByteWriter& out);
void LoadScriptState(Project& project, ByteReader& in);
