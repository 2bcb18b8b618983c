/*
 * Keeps projects burning through timed events that call the same routine again. FlameHit sets an
 * actor alight, or the driver of a struck vehicle, and hands over to BurnProject, which passes to
 * BurnActor or BurnScenery for the harm and the next event. The LightOn flag doubles as the mark
 * of burning, so it decides what flames can still set alight. Harm goes on wherever the camera is,
 * though BurnProject shows flames only near it. The other routines give lasting fires and flying
 * debris their smoke.
 */
#include "actors/effects/fire.h"

#include "actors/effects/effect.h"
#include "actors/effects/explosion.h"
#include "actors/effects/smoke.h"
#include "actors/player.h"
#include "actors/player_links.h"
#include "game/session/riding.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/lighting.h"
#include "world/random_table.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

constexpr Rgb kFireLight{255, 200, 40};
constexpr int kHumanBurnTicks = SecondsToTicks(12);
constexpr int kModelPart = 1;

// The light also marks an actor as burning.
bool IsAlight(const Project& project) { return project.Flags.Has(ProjectFlag::LightOn); }

bool IsHuman(const Player& player) { return !player.Flags.Has(PlayerFlag::ComputerDriven); }

void Flicker(Rgb& light) {
    const float factor = LocalRandom() % 20 * 0.1f + 0.5f;
    // Scales the present light, not the base colour, by 0.5 to 2.4: green 200 may fall to 100 and
    // then, at 2.4, return to 200, the cap, instead of 240.
    const auto scale = [&](uint8_t channel, uint8_t most) { return std::min(ToInt<uint8_t>(channel * factor), most); };
    light = {scale(light.Red, kFireLight.Red), scale(light.Green, kFireLight.Green),
             scale(light.Blue, kFireLight.Blue)};
}

Project* FirstRider(const Project& vehicle) {
    const Player* driver = DriverOf(vehicle);
    return driver ? &BodyOf(*driver) : nullptr;
}

const Project* ModelOf(const Player* player) {
    return player && player->nProjects > kModelPart ? &PartOf(*player, kModelPart) : nullptr;
}

// An actor without a model counts as burnt out. Others burn until the model has faded below half,
// humans no longer than BurnUntil.
bool HasBurntOut(const Player& player) {
    const Project* model = ModelOf(&player);
    return !model || model->Opacity < 0.5f || (IsHuman(player) && gPacketCounter > player.BurnUntil);
}

// Flames follow the first vertex of an actor's model, so that they fall with it.
Vec3 SeatOfFire(const Project& body) {
    const Project* model = ModelOf(body.Owner);
    if (!model || !model->Large() || model->Large()->Vertices.empty()) return {};
    // The vertex is turned into world axes, lowered by 13 since Y grows downward, and turned into
    // the body's axes.
    return WorldToLocal(body, LocalToWorld(*model, model->Large()->Vertices[0]->R) + Vec3{0, 13, 0});
}

void ShowFlames(const Project& project) {
    const float size = project.Owner ? LocalRandom() % 2 + 1.0f : project.Radius * 0.2f;
    const Vec3 scatter{LocalRandom() % 4 - 2.0f, 0, LocalRandom() % 4 - 2.0f};
    // Growth adds about 0.07 whatever the size: 1.07 for size 1, 1.035 for size 2. Size zero gets
    // 1, which avoids a division by zero.
    SpawnSmoke(project, {.Type = SmokeType::Fire,
                         .Offset = SeatOfFire(project) + scatter,
                         .Velocity = project.Velocity,
                         .Size = size,
                         .Lifetime = 20,
                         .Growth = size > 0 ? 0.07f / size + 1 : 1});
}

void BurnActor(Project& body) {
    // One point every eighth tick. The hit names no source; FlameHit has noted the attacker
    // beforehand.
    if (gPacketCounter % 8 == 0 && body.HitCallback) body.HitCallback(body, nullptr, 1, &body.Position.R, nullptr);
    AddTimedEvent(gPacketCounter + 1, BurnProject, body);
}

void BurnScenery(Project& scenery) {
    // Scenery with 6 points burns for one second: five calls bring it down to 1 and the sixth
    // blows it up.
    if (scenery.HitPoints > 1) {
        --scenery.HitPoints;
        AddTimedEvent(gPacketCounter + SecondsToTicks(0.2), BurnProject, scenery);
    } else {
        // And the fire is out: burning on, the wreck would blow up every few ticks and never be freed.
        scenery.HitPoints = 0;
        Explode(scenery, nullptr, 1000, &scenery.Position.R, nullptr);
    }
}

} // namespace

void EmitFireSmoke(Project& project) {
    if (!project.IsActive()) return;
    // Lit wherever the camera is, since flames pass over whatever is alight already.
    project.EffectFlags.Set(EffectFlag::Burning);
    if (!IsAlight(project)) {
        SetFlags(project, ProjectFlag::LightOn);
        project.LightColour = kFireLight;
        project.LightRadius = 40;
    }
    if (IsNearCamera(WorldPositionOf(project))) {
        Flicker(project.LightColour);
        SpawnSmoke(project, {.Type = SmokeType::Fire, .Size = 1.5f, .Lifetime = 20, .Growth = 1.02f});
    }
    AddTimedEvent(gPacketCounter + 5, EmitFireSmoke, project);
}

bool FlameHit(Project& collider, Project* target, float, const Vec3*, const Vec3*) {
    if (!target || !target->Owner || target->Flags.Has(ProjectFlag::IgnoresOwnKind) || IsAlight(*target)) return false;
    Project* victim = IsVehicle(*target->Owner) ? FirstRider(*target) : target;
    if (!victim || IsAlight(*victim)) return false;

    Player& player = *victim->Owner;
    // This and the attacker must be set before BurnProject, which asks at once whether the player
    // has burnt out: an expired BurnUntil would put the fire out and clear the attacker.
    if (IsHuman(player)) player.BurnUntil = gPacketCounter + kHumanBurnTicks;
    SetLastAttacker(player, collider.Owner);
    BurnProject(*victim);
    return false;
}

// Each call books the next while the fire lasts, so calling it on something already burning starts
// a second chain and doubles the harm. FlameHit tests the light first for this reason.
void BurnProject(Project& project) {
    if (!project.IsActive()) return;
    if (project.Owner && HasBurntOut(*project.Owner)) {
        ClearFlags(project, ProjectFlag::LightOn);
        SetLastAttacker(*project.Owner, nullptr);
        return;
    }
    if (!IsAlight(project)) {
        project.LightColour = kFireLight;
        if (!project.Owner) LightProjectsAround(project);
        SetFlags(project, ProjectFlag::LightOn);
    }
    if (gPacketCounter % 2 != 0 && IsNearCamera(WorldPositionOf(project))) ShowFlames(project);
    project.Owner ? BurnActor(project) : BurnScenery(project);
}

void DebrisSmokeTrail(Project& piece) {
    if (!piece.IsActive()) return;
    piece.EffectFlags.Set(EffectFlag::Burning);
    SpawnSmoke(piece, {.Type = SmokeType::Fire, .Size = 2.5f, .Alpha = 0.5f, .Lifetime = 6, .Growth = 1.1f});
    AddTimedEvent(NextEffectTick(), DebrisSmokeTrail, piece);
}

void BurningDebris(Project& piece) {
    const float share = LifeShareOf(piece);
    // Opaque up to 0.9 of its life, then fading to nothing: 0.95 gives about 127.
    SetProjectOpacity(piece, share > 0.9f ? ToInt<uint8_t>((1 - share) * 2550) : 255);
    if (share <= 0.1f || share >= 0.3f) return;
    const float size = (0.25f - share) * piece.Radius * 1.25f;
    if (share >= 0.2f) {
        AttachSmokeEmitter(piece, {.Interval = 1, .Size = size * 2 / 3, .Alpha = 0.3f, .Install = false});
    } else if ((piece.ProInx + gPacketCounter) % 4 == 0) {
        // Adding the index staggers the pieces, so that neighbours in number puff on different
        // ticks. At share 0.15 a radius of 40 gives size 5.
        SpawnSmokePuff(piece.Position.R, size);
    }
}
