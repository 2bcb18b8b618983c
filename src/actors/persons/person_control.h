// The control routines of the computer-driven persons. They take Side as the wish to turn.
#pragma once

#include "actors/player.h"

void ControlGuard(Player& player);
void ControlEliteGuard(Player& player);
void ControlGasGuard(Player& player);
void ControlSailor(Player& player);
void ControlStromb(Player& player);
void ControlTraitor(Player& player);
void ControlTsar(Player& player);

void ControlCivil(Player& player);
void ControlDrMeyer(Player& player);
void ControlScientist(Player& player);
void ControlSvetlana(Player& player);
