/*
 * Looks up what a script's numbers refer to and raises a script error for whatever is missing. The
 * lookups count on ScriptError not returning, as their next statement uses the very thing just
 * tested.
 */
#include "script/builtins/arguments.h"

#include "game/session/players.h"

Project& ProjectAt(int index) {
    if (index < 0 || index >= PMax()) ScriptError("there is no project %d", index);
    return *Pro[index];
}

Project& OwnProjectOf(Caller caller) {
    if (!caller.Project) ScriptError("the script is bound to no project");
    return *caller.Project;
}

Player& OwnerOf(const Project& project) {
    if (!project.Owner) ScriptError("project %d belongs to no player", project.ProInx);
    return *project.Owner;
}

Player& HumanAt(int number) {
    if (number < 0 || number >= nPlayers()) ScriptError("there is no player %d", number);
    return *PlayersTable[number];
}

Player& VehicleAt(int number) {
    if (number < 0 || number >= nNotUsedPlayers()) ScriptError("there is no vehicle %d", number);
    return *NotUsedPlayersTable[number];
}

// ProjectAt also returns projects that are not active, so a handler that needs an active one must
// ask for this as well.
void RequireInUse(const Project& project) {
    if (!project.IsActive()) ScriptError("project %d is not in use", project.ProInx);
}
