// What the rest of the game needs of the airships.
#pragma once

#include "world/project.h"

struct AI;

// One tick of a computer pilot's inputs.
void SteerAIZeppelin(AI& ai);

// The tick routine of an airship's body, which its wreck keeps running.
void ZeppelinDamageSmoke(Project& body);
