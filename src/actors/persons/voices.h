// The cries of computer-driven persons.
#pragma once

#include "actors/player.h"

enum class Cry { Hit, Death, Burning, Choking };

// In the voice of the person's type.
void CryOut(const Player& person, Cry cry);

// One of `count` variants of a sound, from 0.
int PickVariant(int count);
