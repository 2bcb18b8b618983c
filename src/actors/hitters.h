// What kind of thing has touched an actor or a piece of scenery.
#pragma once

#include "world/object_database.h"

inline bool IsProjectile(const Project& project) { return project.ShotKind.Has(ShotBit::Projectile); }

// It does its harm when it goes off, not by touching.
inline bool IsLiveExplosive(const Project& project) {
    return project.ShotKind.HasAll(ShotBit::Projectile | ShotBit::Explosion);
}

// What the AI sends ahead to test its line of fire.
inline bool IsProbe(const Project& project) {
    static constinit TypeName kProbe{"lof"};
    return kProbe.Matches(project);
}
