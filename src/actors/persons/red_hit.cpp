// The player character's hit callback.
#include "actors/effects/effect.h"
#include "actors/hitters.h"
#include "actors/persons/ground_contact.h"
#include "actors/persons/health.h"
#include "actors/persons/hits.h"
#include "actors/persons/red.h"
#include "actors/persons/state_machine.h"
#include "actors/persons/wounds.h"
#include "base/fatal.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "script/machine/engine_events.h"
#include "world/hierarchy.h"
#include "world/landscape.h"
#include "world/views.h"

namespace {

// Decides what a contact does to the player character. CharacterHit sorts out explosives and
// probes, Touch handles standing, swimming and footsteps and returns the damage, and Suffer takes
// off health, sheds blood and picks the hit or death animation. Contact without another body or a
// point skips Touch, and its force is the damage itself. Once health is gone the callback is
// removed, so that a dead body is not hurt again.
constexpr float kDeadlyFall = 30;
constexpr int kBiteDamage = 2;

void ReportTouchedGround(Player& player) {
    constexpr int kTicksPerReport = 32;
    constexpr float kStandingHeight = 13;
    const Project& body = BodyOf(player);
    if (gPacketCounter % kTicksPerReport != 0) return;
    // With the vertical axis growing downward, this is how high the body is above its shadow: 15
    // counts as touching, 10 does not.
    if (PartOf(player, kRedShadow).Position.R.Y - body.Position.R.Y > kStandingHeight) {
        RaiseScriptEvent(PartOf(player, kRedHand), "TouchedGround", static_cast<float>(body.ProInx));
    }
}

bool Bites(const Player& actor) {
    const bool beast = actor.Type == ActorType::Dog || actor.Type == ActorType::Wolf || actor.Type == ActorType::Hyena;
    // On odd ticks only, so a steady bite does its damage every other tick.
    return beast && actor.Health > 0 && gPacketCounter % 2 != 0;
}

// Lets the character stand, swim and tread on what it touches. Returns the damage that the touch does.
int Touch(Player& player, const Project& other, float force, Vec3 point) {
    Project& body = BodyOf(player);
    ReportTouchedGround(player);
    const bool onLand = IsLandscape(other);
    if (onLand) {
        CharacterTouchLand(body, point, force);
    } else {
        player.Flags.Set(PlayerFlag::OnObject);
        UpdateSwimState(player, false);
    }
    PlayFootstep(body, player, onLand);

    // A force of exactly 30 still passes and 31 is deadly, but only on the landscape and not on an
    // object.
    if (onLand && force > kDeadlyFall) return kDeadlyDamage;
    if (const Player* actor = other.Owner; actor && !IsProjectile(other)) {
        if (IsVehicle(*actor) && actor->Type != ActorType::Zeppelin && IsRunOverBy(body, *actor)) return kDeadlyDamage;
        if (Bites(*actor)) return kBiteDamage;
    }
    return other.ContactDamage;
}

// What blood the player character sheds depends on this machine's view, so it is never in anyone's way.
void Bleed(const Player& player, const Project* other, const Vec3* point) {
    const Project& body = BodyOf(player);
    if (IsLocalPlayer(player) && IsFirstPersonView()) return;
    // Gas, fire and scripts draw blood even from a burning body.
    if (!other) return SpillBlood(WorldPositionOf(body), Seen::HereOnly);
    if (!point || IsBurning(body)) return;
    const Vec3 place = body.Position.R + *point;
    if (nPlayers() == 1 || IsNearCamera(place)) SpillBlood(place, Seen::HereOnly);
}

void Suffer(Player& player, int damage, const Project* other, const Vec3* point, bool headShot) {
    Project& body = BodyOf(player);
    DamageCharacter(player, other, headShot ? kDeadlyDamage : damage);

    const bool directed = other && point && damage != kDeadlyDamage;
    int state = headShot ? kDieHeadShot : directed ? HitStateFor(body, *other, *point) : kNoState;
    if (player.Health <= 0) {
        body.HitCallback = nullptr;
        // A directed hit leads to the death state that goes with it; without a direction
        // DeathStateFor gets kNoState and has to choose by itself.
        state = DeathStateFor(state);
    } else if (IsBurning(body)) {
        state = kNoState;
    }
    Bleed(player, other, point);
    // A swimmer keeps the swim state even when killed; LieDead then starts the dying animation.
    if (state != kNoState && !IsSwimState(player.Lower.CurState)) SetRedState(player, state);
}

} // namespace

bool CharacterHit(Project& body, Project* other, float force, const Vec3* point, const Vec3*) {
    if (!body.Owner) FatalError("Player is NULL in CharacterHit");
    Player& player = *body.Owner;
    if (player.Health <= 0) return true;
    if (!other || !point) {
        // Anything below 1 is dropped, not saved up.
        if (force >= 1) Suffer(player, ToInt(force), other, point, false);
        return true;
    }
    if (IsLiveExplosive(*other)) return true;
    if (IsProbe(*other)) return false;

    // Touch comes before the damage test, because harmless contact too must keep the character
    // standing and stepping.
    const int damage = Touch(player, *other, force, *point);
    if (damage < 1 || player.Health <= 0) return true;
    const bool shot = IsProjectile(*other);
    Suffer(player, damage, other, point, shot && RespawnMode && IsHeadShot(*point));
    return !shot;
}
