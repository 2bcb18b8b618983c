// Finding and loading compiled scripts, and the level's cache of the scripts that it uses.
#pragma once

#include "script/machine/script.h"

// The level's folder, which is searched before GLOBAL.
void SetScriptPath(std::string_view path);

// Goes by the two folders as they were at the first call. Only names of up to 12 characters are found.
bool ScriptFileExists(std::string_view name);
Script* FindLoadedScript(std::string_view name);
Script& LoadScript(std::string_view name);

// Loads the scripts that the cache names. None may be loaded yet.
void LoadScriptList(std::string_view path);
void SaveScriptList(std::string_view path);
