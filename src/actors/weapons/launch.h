// What every kind of projectile has in common when it is made.
#pragma once

#include "actors/player.h"

#include <optional>

struct ProjectileKind {
    const char* Mesh;
    int Lifetime = kImmortal; // ticks
    int16_t Damage = 0;       // most kinds get the weapon table's afterwards
    float Mass = 1;
    std::optional<float> GravityFactor; // without one it keeps what its script has set
    float DragAlong = 0, DragAcross = 0;
    Flags<ShotBit> Shot = ShotBit::Projectile;
    ProjectFlags Set, Clear;
    HitFunc Hit = nullptr;
};

constexpr Flags<ShotBit> kExplosiveShot = ShotBit::Projectile | ShotBit::Explosion;

// Its search for the land under it starts from its owner's face.
Project& NewProjectile(const ProjectileKind& kind, Player* owner);
void AddProjectileShadow(Project& projectile);
// Points the projectile along a unit direction, rolled as the launcher is.
void AimProjectile(Project& projectile, Vec3 direction, const Project& launcher);

// True for a person's or an animal's part.
bool IsOfCreature(const Project& project);
