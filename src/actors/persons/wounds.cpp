/*
 * Works out what a hit does to a body: which reaction or death state fits, how much health goes,
 * what blood appears and how the body is removed. HitStateFor gives a reaction that DeathStateFor
 * turns into the matching death.
 */
#include "actors/persons/wounds.h"

#include "actors/effects/blood.h"
#include "actors/persons/bodies.h"
#include "game/session/players.h"
#include "script/ai/ai_list.h"
#include "world/events.h"
#include "world/upcalls.h"

#include <algorithm>

bool IsRunOverBy(const Project& body, const Player& vehicle) {
    constexpr float kDeadlySpeed = 2;
    const Project& hull = BodyOf(vehicle);
    // Measures how fast the vehicle closes in, not its speed: driving past or away does not count,
    // however fast.
    return Dot(UnitOr(WorldPositionOf(hull) - body.Position.R), hull.Velocity) < -kDeadlySpeed;
}

int HitStateFor(const Project& body, const Project& other, Vec3 point) {
    constexpr float kMiddleHalfWidth = 0.5f;
    // Both facing the same way means the hit came from behind. Otherwise the point decides; up is
    // negative Y, so 0.8 across and Y at -1 gives kHitUpperRight.
    if (Dot(body.Dof.R, other.Dof.R) > 0) return kHitBehind;
    const float across = Dot(point, body.Right.R);
    const bool upper = point.Y < 0;
    if (across > kMiddleHalfWidth) return upper ? kHitUpperRight : kHitLowerRight;
    if (across < -kMiddleHalfWidth) return upper ? kHitUpperLeft : kHitLowerLeft;
    return kHitFront;
}

int DeathStateFor(int hitState) {
    switch (hitState) {
    case kHitBehind: return kDieBehind;
    case kHitUpperRight: return kDieUpperRight;
    case kHitLowerRight: return kDieLowerRight;
    case kHitLowerLeft: return kDieLowerLeft;
    // A head shot is passed in as a death state already; the packet counter only alternates its
    // two animations.
    case kDieHeadShot: return gPacketCounter % 2 ? kDieHeadShotOdd : kDieHeadShot;
    // Also takes kHitUpperLeft, which has no death of its own.
    default: return kDieFront;
    }
}

void LoseHealth(Player& player, int damage) {
    // Negative damage counts as none, so it cannot heal.
    player.Health = ToInt<int16_t>(static_cast<double>(player.Health) - std::max(damage, 0));
}

void SpillBlood(Vec3 place, Seen seen) {
    SpawnBloodSplat(place, 3, seen);
    SpawnBloodSpurt(place);
}

void BleedFromHit(const Project& body, const Project* other, const Vec3* point) {
    if (point && !IsBurning(body)) SpillBlood(other ? body.Position.R + *point : body.Position.R, Seen::Everywhere);
}

void LayBloodPools(Vec3 place, Face* landFace, int (*random)()) {
    if (!landFace) return;
    SpawnGroundBlood(place, landFace, kBloodPoolLifetime, 50);
    // Gives offsets from -8 to 7.5 in steps of a half.
    const auto scatter = [&] { return static_cast<float>(15 - random() % 32) * 0.5f; };
    for (int pool = 0; pool < 3; ++pool) {
        const Vec3 offset{scatter(), 0, scatter()};
        SpawnGroundBlood(place + offset, landFace, kBloodPoolLifetime, 20 + random() % 16);
    }
}

void BlowToPieces(Player& player) {
    SpawnGibs(player);
    HideProjectTree(BodyOf(player));
    for (const int index : PartIndices(player)) {
        ClearFlags(*Pro[index], kSimulated | kCollides | ProjectFlag::Drawn);
        Pro[index]->Opacity = 0; // which also puts out a fire
    }
}

static void RemoveActorWithoutAI(Project& body) {
    // The body may have lost its owner by the time the event is due.
    if (body.Owner) DeletePlayer(body.Owner, Record::Free);
}

void QueueRemoval(Player& player, int ticks) {
    // An actor with an AI is removed through the AI's own queue, any other by a timed event.
    if (FindAI(player)) return QueueDeleteAI(player, gPacketCounter + ticks);
    AddTimedEvent(gPacketCounter + ticks, RemoveActorWithoutAI, BodyOf(player));
}
