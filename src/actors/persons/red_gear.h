// What the player character wears: skis, gas mask and team uniform.
#pragma once

#include "actors/player.h"

bool IsOnSkis(const Player& player);
void PutOnSkis(Player& player);
void TakeOffSkis(Player& player);
void StopSkiSound(Project& body);
void AlignSkis(Player& player);

// There is no taking it off again.
void PutOnGasMask(Player& player);
void PlaceGasMask(Player& player);
void HideGasMask(Player& player);

// In a team game dresses the part, once, in the colours of the player's team. KeepsObjects marks it as done.
void SetTeamUniform(const Player& player, Project& part);
