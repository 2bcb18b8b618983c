// The hit callback of the computer-driven persons.
#include "actors/effects/blood.h"
#include "actors/effects/effect.h"
#include "actors/hitters.h"
#include "actors/persons/bodies.h"
#include "actors/persons/ground_contact.h"
#include "actors/persons/hits.h"
#include "actors/persons/state_machine.h"
#include "actors/persons/voices.h"
#include "actors/persons/wounds.h"
#include "base/random.h"
#include "game/interface/items.h"
#include "script/ai/ai_orders.h"
#include "script/machine/engine_events.h"
#include "world/landscape.h"
#include "world/object_database.h"
#include "world/random_table.h"
#include "world/upcalls.h"

namespace {

constexpr int kCorpseTicks = 182;
// A deadly blast must exceed this to tear the body apart; one of exactly 50 leaves a corpse.
constexpr int kGibDamage = 50;

// What a touch or a blast does to the person. The two flags matter for the choice of the reaction
// and of the way to die.
struct Blow {
    int Damage = 0;
    bool Blast = false;
    bool HeadShot = false;
};

// Water harms only someone with nothing under the feet, so a bridge or a deck over it keeps a
// person alive.
bool Drowns(const Player& player) {
    const Project& body = BodyOf(player);
    return HasWaterFace(body.LandFace) && body.StoodOnProject <= 0 && player.Type != ActorType::DrMeyer;
}

// Lets the person stand and tread on what it touches. Steps sound on the land and on things, not on a vehicle that
// does no harm nor on a shot that does.
Blow Touch(Player& player, const Project& other, const Vec3* point) {
    Project& body = BodyOf(player);
    Blow blow{other.ContactDamage};
    // A vehicle with contact damage of its own skips this branch and is handled like any other
    // thing.
    if (const Player* vehicle = other.Owner; vehicle && IsVehicle(*vehicle) && blow.Damage == 0) {
        if (vehicle->Type == ActorType::STrain || vehicle->Type == ActorType::Zeppelin) {
            // These two carry people and never run them over here. The flag holds until the person
            // touches the land again.
            player.Flags.Set(PlayerFlag::OnObject);
        } else if (IsRunOverBy(body, *vehicle)) {
            blow.Damage = kDeadlyDamage;
        }
        return blow;
    }
    if (IsProjectile(other) && blow.Damage >= 1) {
        // Replaces the shot's own damage, so a hit on the head kills whatever the weapon.
        if (point && IsHeadShot(*point)) {
            blow = {.Damage = kDeadlyDamage, .HeadShot = true};
            SpawnBloodStream(ModelOf(player));
        }
        return blow;
    }

    const bool onLand = IsLandscape(other);
    PlayFootstep(body, player, onLand);
    if (onLand) {
        player.Flags.Clear(PlayerFlag::OnObject);
        if (Drowns(player)) blow.Damage = kDeadlyDamage;
    }
    return blow;
}

void RaiseKilledEvent(Project& body) { RaiseScriptEvent(body, "Killed"); }

void LeaveCorpse(Player& player) {
    const Project& body = BodyOf(player);
    Project& model = ModelOf(player);
    // The model takes over its own fading, for as many ticks as DisposeOf waits before removing
    // the whole person.
    model.TickCallback = FadeOutProject;
    SetLifetime(model, kCorpseTicks);
    model.LandFace = body.LandFace;
    if (body.Shadow) SetDrawn(*body.Shadow, false);
    LayBloodPools(body.Position.R, body.LandFace, LocalRandom);
}

void DisposeOf(Player& player, bool gibbed) {
    Project& body = BodyOf(player);
    gibbed ? BlowToPieces(player) : LeaveCorpse(player);
    QueueRemoval(player, kCorpseTicks);
    // On a moving deck the body has to ride along, and a burning one may still stagger.
    if (!player.Flags.Has(PlayerFlag::OnObject) && !IsBurning(body)) ClearFlags(body, kCollides | ProjectFlag::Moving);
}

void DropBelongings(Player& player) {
    constexpr int kDeathsPerHealthPack = 4;
    if (Project* item = HeldItem(player)) {
        SetDrawn(*item, false);
        DropNamedItem(GetDataIndexName(item->Dataindex), &BodyOf(player));
    }
    if (Rand() % kDeathsPerHealthPack == 0) DropNamedItem("hpacksml", &BodyOf(player));
}

// False when a script has removed the person on hearing of it.
bool Die(Player& player, bool gibbed) {
    Project& body = BodyOf(player);
    if (!gibbed && !IsFinalState(player.Lower.CurState)) CryOut(player, Cry::Death);
    // Taken off before the script hears of the death, so that further contacts cannot kill the
    // person twice.
    body.HitCallback = nullptr;

    // Read before the event is raised, because the script may change the person while handling it.
    const bool keptByScript = player.Flags.Has(PlayerFlag::ReportsDeath);
    keptByScript ? RaiseKilledEvent(body) : UnbindScript(body);
    // The body no longer belongs to this player, so nothing below may touch either of them.
    if (body.Owner != &player) return false;
    // A person whose death is reported is left in place for the script to deal with.
    if (!keptByScript) DisposeOf(player, gibbed);
    if (!player.Flags.Has(PlayerFlag::OnObject)) DropBelongings(player);
    return true;
}

void Suffer(Player& player, const Blow& blow, const Project* other, const Vec3* point) {
    Project& body = BodyOf(player);
    // Read before the state changes. It is added to reactions and deaths alike, so the crouched
    // states must keep the same order as the upright ones.
    const int crouch = IsCrouchedState(player.Lower.CurState) ? kCrouchedHit : 0;
    AIStartAttack(body);
    LoseHealth(player, blow.Damage);

    // Only a plain hit at a known point has a direction. Blasts, drowning and being run over count
    // as a hit from the front.
    const bool directed = other && point && !blow.Blast && blow.Damage != kDeadlyDamage;
    const int reaction = blow.HeadShot ? kDieHeadShot : directed ? HitStateFor(body, *other, *point) : kHitFront;
    int state = kNoState;
    if (player.Health <= 0) {
        // The person may be gone after this, so neither blood nor a new state may follow.
        if (!Die(player, blow.Blast && blow.Damage > kGibDamage)) return;
        state = DeathStateFor(reaction) + crouch;
    } else if (IsBurning(body)) {
        // Flames outrank the reaction to a hit, but not death.
        state = kBurning;
    } else if (player.Type == ActorType::Scientist) {
        state = kCower;
    } else if (blow.Damage >= 1) {
        state = reaction + crouch;
    }
    BleedFromHit(body, other, point);
    if (state != kNoState) SetState(player, state);
}

} // namespace

bool NPCCharacterHit(Project& body, Project* other, float force, const Vec3* point, const Vec3*) {
    if (body.Flags.Has(ProjectFlag::Invulnerable)) return true;
    if (!body.Owner) return false;
    Player& player = *body.Owner;
    // The living walk through the dead.
    if (player.Health <= 0) return !(other && other->Owner && !IsVehicle(*other->Owner));
    // A live explosive is solid to the touch but does no harm by it.
    if (other && IsLiveExplosive(*other)) return true;
    if (other && IsProbe(*other)) return false;

    const bool blast = other && other->ShotKind == ShotBit::Explosion;
    // For a blast, or when no other project is involved, `force` is itself the damage.
    const Blow blow = other && !blast ? Touch(player, *other, point) : Blow{ToInt(force), blast};
    // A blast too weak to hurt still goes on, so that Suffer can rouse the person.
    if (blow.Damage < 1 && !blast) return true;
    const bool shot = other && IsProjectile(*other);
    Suffer(player, blow, other, point);
    return !shot;
}
