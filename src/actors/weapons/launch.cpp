/*
 * Turns a kind's constants into a live projectile and helps its maker dress and orient it.
 * NewProjectile only fills in fields; placing the result and setting its velocity are left to the
 * caller.
 */
#include "actors/weapons/launch.h"

#include "actors/shadows.h"

Project& NewProjectile(const ProjectileKind& kind, Player* owner) {
    Project& projectile = GetProject(kind.Mesh);
    SetOwner(projectile, owner);
    projectile.LandFace = owner && owner->nProjects > 0 ? BodyOf(*owner).LandFace : nullptr;
    projectile.ContactDamage = kind.Damage;
    projectile.Mass = kind.Mass;
    projectile.GravityFactor = kind.GravityFactor.value_or(projectile.GravityFactor);
    projectile.DragAlong = kind.DragAlong;
    projectile.DragAcross = kind.DragAcross;
    projectile.HitCallback = kind.Hit;
    projectile.ShotKind = kind.Shot;
    // Clearing comes first, so a flag named in both sets ends up set.
    projectile.Flags.Clear(kind.Clear);
    SetFlags(projectile, kind.Set);
    if (kind.Lifetime != kImmortal) SetLifetime(projectile, kind.Lifetime);
    return projectile;
}

void AddProjectileShadow(Project& projectile) {
    Project& shadow = AttachChildProject("AmmoSh", projectile);
    if (shadow.Radius > 0)
        shadow.ViewDistanceFactor = projectile.Radius / shadow.Radius * projectile.ViewDistanceFactor;
}

void AimProjectile(Project& projectile, Vec3 direction, const Project& launcher) {
    projectile.Dof.R = direction;
    // A direction parallel to the launcher's up axis makes the cross product zero; the launcher's
    // own right axis, still perpendicular to the direction, then stands in.
    projectile.Right.R = UnitOr(Cross(launcher.Up.R, direction), launcher.Right.R);
    projectile.Up.R = Cross(direction, projectile.Right.R);
}

bool IsOfCreature(const Project& project) { return project.Owner && !IsVehicle(*project.Owner); }
