/*
 * Runs the computer players for one tick. UpdateAIs first deletes the AIs whose player is no
 * longer listed and prepares the senses, then gives each AI its decision when that is due and
 * hands it to the routine for its actor type. A routine that senses does so before it aims, and
 * steering comes last. Heard gunfire is cleared only after the whole list has had its turn.
 */
#include "script/ai/ai_update.h"

#include "actors/vehicles/airship.h"
#include "base/fatal.h"
#include "game/session/players.h"
#include "script/ai/ai_list.h"
#include "script/ai/aiming.h"
#include "script/ai/decisions.h"
#include "script/ai/gunfire.h"
#include "script/ai/player_grid.h"
#include "script/ai/routes.h"
#include "script/ai/senses.h"
#include "script/ai/steering.h"

#include <algorithm>

namespace {

// How far below its target a kind of weapon aims, and whether it allows for the drop of its shots.
struct Sights {
    float Below = 0;
    float GravityFactor = 0;
};
constexpr Sights kAircraftSights{0, 0};
constexpr Sights kFlakSights{10, 0};
constexpr Sights kArtillerySights{10, 1};
constexpr Sights kMachineGunSights{5, 0};
constexpr Sights kTankSights{30, 1};
constexpr Sights kCarSights{15, 1};

void AimAtTarget(AI& ai, Sights sights) {
    const Player* target = ai.Player->LookFor;
    // Without a target the aim point stays where it was. ComputeAimPoint subtracts the offset, so
    // a Below of 10 adds 10 to the point's Y.
    if (target) ComputeAimPoint(ai, {0, -sights.Below, 0}, BodyOf(*target), sights.GravityFactor);
}

void StepOnRoute(AI& ai) {
    ai.Mode.Has(AIMode::Guard) ? StepTowardTarget(ai) : AdvanceOnRoute(ai, false, kDriverLookahead);
}

void UpdatePilot(AI& ai) {
    SenseAI(ai);
    // Its script may just have blown it up.
    if (PlayerIsDead(ai.Player)) return;
    AdvanceOnRoute(ai, false, kDriverLookahead);
    AimAtTarget(ai, kAircraftSights);
    SetAIPlane(ai);
}

void UpdateGunner(AI& ai, Sights sights) {
    SenseAI(ai);
    AimAtTarget(ai, sights);
    SteerGunAI(ai);
}

void UpdateDriver(AI& ai, Sights sights) {
    SenseAI(ai);
    AimAtTarget(ai, sights);
    StepOnRoute(ai);
    SteerVehicleAI(ai);
}

// Neither senses nor aims, so an attack has nothing to carry it out, and that mode is fatal.
void UpdateHelmsman(AI& ai) {
    StepOnRoute(ai);
    if (ai.Mode.Has(AIMode::Attack)) FatalError("Sub and battleship cannot attack.");
    SteerVehicleAI(ai);
}

void UpdateAirshipPilot(AI& ai) {
    StepOnRoute(ai);
    SteerAIZeppelin(ai);
}

void UpdateAI(AI& ai) {
    using enum ActorType;
    // clang-format off
    switch (ai.Player->Type) {
    case Plane: case Plane2:
        return UpdatePilot(ai);
    case AaGun3:
        return UpdateGunner(ai, kFlakSights);
    case GgGun:
        return UpdateGunner(ai, kArtillerySights);
    case BunkerS: case BunkerL: case ZeppeGun:
        return UpdateGunner(ai, kMachineGunSights);
    case Tank: case Tank2:
        return UpdateDriver(ai, kTankSights);
    case Truck: case Mercedes: case Train: case STrain: case Car2:
        return UpdateDriver(ai, kCarSights);
    case Submarine: case Battleship: case BattleshipA: case BattleshipG:
        return UpdateHelmsman(ai);
    case Zeppelin: case ZeppelinP:
        return UpdateAirshipPilot(ai);
    case Officer: case Vakt1: case Vakt2: case Vakt3: case Vakt4: case GasGuard: case EliteGuard: case Sailor:
    case OldFool: case Stromb: case Priest: case Traitor: case Prisoner: case Scientist: case Civil: case Tsar:
    case DrMeyer: case NewCivil: case Svetlana: case Dog: case Wolf: case Hyena:
        return SetAIGuard(ai);
    // Other types do nothing here, though UpdateAIs still gives them their decisions.
    default:
        return;
    }
    // clang-format on
}

// A gun's player goes with the vehicle that carries it, also when no AI drives that vehicle any more.
void DeleteOrphans() {
    // The next AI is noted first, because DeleteAI frees this one. An unlisted player takes no
    // mounted vehicles along, so the noted AI survives.
    for (AI *ai = AIList, *next; ai; ai = next) {
        next = ai->Next;
        if (!IsListed(*ai->Player)) DeleteAI(*ai, true);
    }
}

} // namespace

void UpdateAIs() {
    DeleteOrphans();
    BeginSensingPass();
    GatherRecentShooters();
    for (AI *ai = AIList, *next; ai; ai = next) {
        next = ai->Next;
        // SetAIVar can set either range by itself, so the view range is capped anew on each tick.
        ai->ViewRange = std::min(ai->ViewRange, ai->MaxViewRange);
        // The second argument is true only for an AI with a fire delay whose FireToggle is off;
        // without a delay it is false every time.
        if (gPacketCounter >= ai->NextDecisionTick) SetNextAIDecision(*ai, ai->FireDelay > 0 && !ai->FireToggle);
        if (PlayerIsDead(ai->NearestPlayer)) SetNearestPlayer(*ai, nullptr);
        // The AI of a dead player stays in the list and keeps its decisions, but no longer senses,
        // aims or steers.
        if (!PlayerIsDead(ai->Player)) UpdateAI(*ai);
    }
    ClearHeardGunfire();
}
