// Built-ins for smoke, fire and destruction. They leave alone a project that is gone already.
#include "actors/effects/explosion.h"
#include "actors/effects/fire.h"
#include "actors/effects/smoke.h"
#include "game/session/players.h"
#include "script/builtins/handlers.h"

namespace {

constexpr int16_t kBlastDamage = 100;
constexpr float kExplodeDamage = 9999;
constexpr float kDestroyDamage = 9998;

void BlowUp(Project& project, float vehicleDamage) {
    // The flag is cleared first so that it cannot hold off the destruction, and it is not set
    // again afterwards.
    ClearFlags(project, ProjectFlag::Invulnerable);
    // A vehicle takes the damage through its own callback, which gets neither a hitter nor a
    // place. Everything else, and a vehicle without a callback, explodes directly.
    if (project.Owner && IsVehicle(*project.Owner) && project.HitCallback) {
        project.HitCallback(project, nullptr, vehicleDamage, nullptr, nullptr);
    } else {
        Explode(project);
    }
}

} // namespace

void ZOLSetSmoke(ProjectOrOwn project, Vec3 offset, float size, float alpha, int interval, int randomExtra) {
    if (!project->IsActive()) return;
    AttachSmokeEmitter(
        project, {.Interval = interval, .Offset = offset, .Size = size, .Alpha = alpha, .RandomExtra = randomExtra});
}

void ZOLAddFire(ProjectOrOwn project) {
    if (project->IsActive()) EmitFireSmoke(project);
}

void ZOLExplode(ProjectOrOwn project) {
    if (!project->IsActive()) return;
    project->ContactDamage = kBlastDamage;
    // The bit is set only around BlowUp, so that a hit callback can see that this damage is an
    // explosion.
    project->ShotKind.Set(ShotBit::Explosion);
    BlowUp(project, kExplodeDamage);
    project->ShotKind.Clear(ShotBit::Explosion);
}

void ZOLDestroy(ProjectOrOwn project) {
    if (project->IsActive()) BlowUp(project, kDestroyDamage);
}

void ZOLDamageProject(OwnProject own, ProjectOrOwn project, float damage) {
    // ContactDamage takes a whole number while the callback gets the damage as given: 12.7 is
    // stored as 12 and passed on as 12.7.
    own->ContactDamage = ToInt<int16_t>(damage);
    if (!project->IsActive() || !project->HitCallback) return;
    // The script's own project is named as the hitter only with two or more players; otherwise
    // there is none.
    Project* hitter = nPlayers() >= 2 ? &own.Referred : nullptr;
    project->HitCallback(project, hitter, damage, nullptr, nullptr);
}
