// The kinds of argument that a built-in's handler can ask for. A handler lists them in the script's order, and they
// reach it checked: a float or Vec3 is finite, an int or enum truncated, a bool is "not 0", a Project& exists.
#pragma once

#include "actors/player.h"
#include "script/builtins/numbers.h"
#include "script/machine/machine.h"

using Text = const char*;

// Infinity and NaN too.
struct AnyNumber {
    float Value;
};

// A variable that receives an answer.
struct Result {
    int Slot;
    void Set(double value) const { ScriptVars[Slot] = static_cast<float>(value); }
};

struct VectorResult {
    Result X, Y, Z;
    void Set(Vec3 value) const { X.Set(value.X), Y.Set(value.Y), Z.Set(value.Z); }
};

// A number or a variable, with both its value and its slot.
struct InOut {
    float Value;
    int Slot;
};

template <typename Record, typename Tag>
struct Reference {
    Record& Referred;
    operator Record&() const { return Referred; }
    Record* operator->() const { return &Referred; }
};

// A project's index, or kOwn.
using ProjectOrOwn = Reference<Project, struct ProjectOrOwnTag>;
// A number in PlayersTable.
using Human = Reference<Player, struct HumanTag>;
// A number in NotUsedPlayersTable, or kOwn for the player of the calling script's project.
using VehicleOrOwn = Reference<Player, struct VehicleOrOwnTag>;

// These take no argument: the calling instance, its project, and the player that owns that project.
using Caller = const ScriptInstance&;
using OwnProject = Reference<Project, struct OwnProjectTag>;
inline Player* OwnPlayerOf(Caller caller) { return caller.Project ? caller.Project->Owner : nullptr; }

// What is not there is an error of the script.
Project& ProjectAt(int index);
Project& OwnProjectOf(Caller caller);
Player& OwnerOf(const Project& project);
Player& HumanAt(int number);
Player& VehicleAt(int number);
void RequireInUse(const Project& project);
