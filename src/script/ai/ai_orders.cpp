/*
 * Carries out orders to computer players: values set by number, points to move to or aim at, a
 * switch to attack, flight from a grenade, and handing a vehicle over. Handing over is queued as a
 * timed call, because it deletes the AI while the caller's span still points at it; the other
 * orders act at once. Orders given by body look for the AI through the body's owner first.
 */
#include "script/ai/ai_orders.h"

#include "actors/player_links.h"
#include "base/fatal.h"
#include "base/random.h"
#include "game/session/players.h"
#include "platform/media/sound.h"
#include "script/ai/ai_list.h"
#include "script/ai/decisions.h"
#include "script/ai/senses.h"
#include "script/machine/machine.h"
#include "world/hierarchy.h"
#include "world/object_database.h"

namespace {

constexpr float kGrenadeAlarmRange = 600;
// Two in sixteen soldiers call out.
constexpr int kWarningOdds = 16;
constexpr const char* kWarningCries[] = {"Sounds\\DIALOGUE\\SGTakeCo.WAV", "Sounds\\FX\\SGGrenad.WAV"};
constexpr float kCryVolume = 0.5f;
constexpr float kCryRange = 0.3f;

void SetMode(AI& ai, float value) {
    ai.Mode = AIModes::FromRaw(ToInt(value));
    // A raw 1 changes Mode alone; any other value becomes the BaseMode too.
    if (value != 1) ai.BaseMode = ai.Mode;
}

void SetOneAIVar(AI& ai, AIVar which, float value) {
    Player& player = *ai.Player;
    switch (which) {
    case AIVar::Target: SetLookFor(player, PlayersTable[ToInt(value)]); break;
    case AIVar::Alert: ai.Alert = value; break;
    case AIVar::Unused: ai.UnusedValue = value; break;
    case AIVar::Mode: SetMode(ai, value); break;
    case AIVar::PlayerFlags: player.Flags.Set(PlayerFlags::FromRaw(ToInt(value))); break;
    case AIVar::TeamMask: player.TeamMask = ToInt(value); break;
    case AIVar::MaxViewRange: ai.MaxViewRange = value; break;
    case AIVar::HearingRange: ai.HearingRange = value; break;
    case AIVar::ViewRange: ai.ViewRange = value; break;
    case AIVar::AimSpread: ai.AimSpread = value; break;
    case AIVar::Bombing: ai.Bombing = ToInt(value); break;
    }
    // Calls itself for each carried AI, so a gun mounted on a carried gun gets the value too.
    for (const Project* child : BodyOf(player).Children) {
        if (AI* carried = FindAIOfBody(*child)) SetOneAIVar(*carried, which, value);
    }
}

void AIToVehicle(intptr_t ai) {
    Player& player = *reinterpret_cast<AI*>(ai)->Player;
    // Tested when the call runs, as the player may have changed since it was queued.
    if (!player.Flags.Has(PlayerFlag::ComputerDriven) || !IsListed(player)) return;
    const ScopedScriptsDisabled noScripts;
    Project& body = BodyOf(player);
    UnbindScript(body);
    // The body gets the script named after its own data entry in place of the one it had as an AI.
    BindScript(body, GetDataIndexName(body.Dataindex));
    player.Flags.Clear(PlayerFlag::ComputerDriven);
    AddNotUsedPlayer(player);
    // Deletes the AI alone and leaves the player and its body in place. The address in `ai` is
    // dead from here on.
    if (!RemoveAI(body)) FatalError("AIToVehicle() RemoveAI() can't find AI");
}

bool CallsOutWarnings(ActorType type) {
    return type == ActorType::Officer || type == ActorType::Vakt1 || type == ActorType::Vakt2 ||
           type == ActorType::Vakt3;
}

} // namespace

void SetAIVar(std::span<AI* const> ais, AIVar which, float value) {
    for (AI* ai : ais) SetOneAIVar(*ai, which, value);
}

void SetAIMoveTo(std::span<AI* const> ais, Vec3 point) {
    for (AI* ai : ais) ai->MoveTo = point;
}

void SetAITargetTo(std::span<AI* const> ais, Vec3 point) {
    for (AI* ai : ais) ai->AimPoint = point;
}

void QueueAIToVehicle(std::span<AI* const> ais) {
    for (AI* ai : ais) QueueAICall(*ai, gPacketCounter, AIToVehicle);
}

void MoveAIRoute(const Project& body, Vec3 displacement) {
    AI* ai = FindAIOfBody(body);
    if (!ai) return;
    for (Vec3& point : ai->Route) point += displacement;
    ai->MoveTo += displacement;
    ai->AimPoint += displacement;
}

// An AI's player is the only one with that body, and has one AI at most: the first AI of the body is the only one.
void AIStartAttack(const Project& body) {
    AI* ai = FindAIOfBody(body);
    // A script may have given the body to another player, or to none.
    if (!body.Owner || !IsBodyOf(*body.Owner, body)) {
        // Finds something only when the owner has not led to an AI; the walk stops at the first
        // match.
        for (AI* each = AIList; each && !ai; each = each->Next) {
            if (IsBodyOf(*each->Player, body)) ai = each;
        }
    }
    if (ai && !ai->Mode.Has(AIMode::Attack)) SwitchMode(*ai, AIMode::Attack);
}

void WarnAIsOfGrenade(const Project& grenade) {
    const Vec3 position = WorldPositionOf(grenade);
    for (AI* ai = AIList; ai; ai = ai->Next) {
        if (!ai->State.Has(AIFlag::Sensing) || PlayerIsDead(ai->Player)) continue;
        // Compares squares to spare the root: for a range of 600 the limit is 360000, and a
        // distance of exactly 600 is already out.
        if (DistanceSq(PositionOf(*ai->Player), position) >= Square(kGrenadeAlarmRange)) continue;
        // Comes before the test of the type, so those who never call out flee as well.
        SwitchMode(*ai, AIMode::Attack | AIMode::FleeGrenade);
        if (!CallsOutWarnings(ai->Player->Type)) continue;
        // One roll decides both whether and what: 0 and 1 pick a cry, 2 to 15 stay silent.
        const size_t cry = Rand() % kWarningOdds;
        if (cry < std::size(kWarningCries)) PlayFX(kWarningCries[cry], BodyOf(*ai), kCryVolume, kCryRange);
    }
}
