// One tick of inputs for each kind of computer player.
#pragma once

#include "script/ai/ai.h"

struct AIInput {
    ButtonFlags Buttons;
    float Pitch = 0, Turn = 0, Side = 0, Forward = 0;
};
void HandOver(AI& ai, const AIInput& input);

// Persons and animals; this one also senses and decides.
void SetAIGuard(AI& ai);
// Emplacements and mounted guns.
void SteerGunAI(AI& ai);
// Whatever drives or sails.
void SteerVehicleAI(AI& ai);
void SetAIPlane(AI& ai);
