// The state table of each family of persons.
#pragma once

#include "actors/persons/states.h"

// Filled by code at start-up, not at compile time. The initialiser of a global in another source
// file must therefore not read any of these tables, as it may run before they are filled.
extern const StateTable kRedStates;
extern const StateTable kGuardStates;
extern const StateTable kCivilStates;
extern const StateTable kDrMeyerStates;
extern const StateTable kEliteGuardStates;
extern const StateTable kGasGuardStates;
extern const StateTable kOldFoolStates;
extern const StateTable kPriestStates;
extern const StateTable kPrisonerStates;
extern const StateTable kSailorStates;
extern const StateTable kScientistStates;
extern const StateTable kStrombStates;
extern const StateTable kSvetlanaStates;
extern const StateTable kTraitorStates;
extern const StateTable kTsarStates;
