// The dog, the hyena and the wolf, which the AI drives, and the bird, which flies by itself.
#pragma once

#include "actors/player.h"

// The values of AnimalMode, and the slots of a four-legged model's animations.
enum AnimalClip { kRunClip, kAttackClip, kDeathClip };

void CreateDog(Player& player, ActorType type, Vec3 position);
void CreateHyena(Player& player, ActorType type, Vec3 position);
void CreateWolf(Player& player, ActorType type, Vec3 position);
void CreateBird(Player& player, ActorType type, Vec3 position);
