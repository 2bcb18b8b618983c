// The hit callback of the dog, the wolf and the hyena.
#include "actors/effects/effect.h"
#include "actors/hitters.h"
#include "actors/persons/animals.h"
#include "actors/persons/bodies.h"
#include "actors/persons/ground_contact.h"
#include "actors/persons/hits.h"
#include "actors/persons/wounds.h"
#include "base/random.h"
#include "platform/media/sound.h"
#include "world/events.h"
#include "world/upcalls.h"

namespace {

constexpr int kCarcassTicks = SecondsToTicks(3);
// Damage from a single hit at which the animal bursts instead of leaving a carcass.
constexpr int kGibDamage = 90;
constexpr float kDeadlyImpact = 60;

struct Yelps {
    const char* Hurt;
    const char* Die;
};

Yelps YelpsOf(ActorType type) {
    switch (type) {
    case ActorType::Dog: return {"SOUNDS\\FX\\CDOHurt1.wav", "SOUNDS\\FX\\CDODie1.wav"};
    case ActorType::Wolf: return {"SOUNDS\\FX\\CWOHurt1.wav", "SOUNDS\\FX\\CWODie.wav"};
    default: return {"SOUNDS\\FX\\CHyHurt1.wav", "SOUNDS\\FX\\CHYDie.wav"};
    }
}

void Yelp(const char* sound, Project& body) { PlayFX(sound, body, 0.7f, 0.2f); }

// Under the model's first vertex, which is at its head.
void AnimalBloodSpurt(Project& model) {
    if (!model.Owner) return;
    // Without a mesh the blood falls under the model's own position.
    Vec3 place = WorldPositionOf(model);
    if (const Object* mesh = model.Large(); mesh && !mesh->Vertices.empty()) {
        place += LocalToWorld(model, mesh->Vertices[0]->R);
    }
    LayBloodPools(place, BodyOf(*model.Owner).LandFace, Rand);
}

void LeaveCarcass(Player& player) {
    Project& body = BodyOf(player);
    // The carcass stays where it fell and nothing bumps into it any more.
    ClearFlags(body, kSimulated | kCollides);
    SetFlags(body, ProjectFlag::IgnoresOwnKind);
    Yelp(YelpsOf(player.Type).Die, body);

    Project& model = ModelOf(player);
    // The body is unseen, so it is the model that fades, over the same time that Die allows before
    // removal.
    model.TickCallback = FadeOutProject;
    SetLifetime(model, kCarcassTicks);
    AddTimedEvent(gPacketCounter + SecondsToTicks(0.5), AnimalBloodSpurt, model);
}

void Die(Player& player, int damage) {
    Project& body = BodyOf(player);
    AlignToGroundFace(body, body);
    // Stops further hits, and also tells ControlDog that the dog is dead.
    body.HitCallback = nullptr;
    player.AnimalMode = kDeathClip;
    player.Phase = 0;
    damage >= kGibDamage ? BlowToPieces(player) : LeaveCarcass(player);
    QueueRemoval(player, kCarcassTicks);
}

int DamageFrom(const Project* other, float force) {
    if (!other) return ToInt(force);
    // A vehicle kills only above the limit: a force of 60 still does its ordinary contact damage,
    // 61 is deadly.
    const bool runOver = other->Owner && IsVehicle(*other->Owner) && force > kDeadlyImpact;
    return runOver ? kDeadlyDamage : other->ContactDamage;
}

} // namespace

// Returns false for a projectile and true for everything else, whether or not the animal is hurt.
// Without another project, the force itself is the damage.
bool AnimalHit(Project& body, Project* other, float force, const Vec3* point, const Vec3*) {
    const bool responds = !other || !IsProjectile(*other);
    const int damage = DamageFrom(other, force);
    // An animal already at zero health is not killed twice, which would queue its removal again.
    if (!body.Owner || body.Owner->Health <= 0 || damage <= 0) return responds;

    Player& player = *body.Owner;
    LoseHealth(player, damage);
    player.Health > 0 ? Yelp(YelpsOf(player.Type).Hurt, body) : Die(player, damage);
    BleedFromHit(body, other, point);
    return responds;
}
