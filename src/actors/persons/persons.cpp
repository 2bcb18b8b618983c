/*
 * Builds each computer-driven person from a constant Family, which pairs its animations and state
 * table with a control routine, body settings and health. CreatePerson does the common work: body,
 * model, carried things, shadow, then the first state. The order of the parts matters, because
 * other code finds them by number. The Create functions choose family, model and belongings, and a
 * few adjust the weapon once it is in the hand.
 */
#include "actors/persons/persons.h"

#include "actors/effects/tracks.h"
#include "actors/persons/animation_files.h"
#include "actors/persons/bodies.h"
#include "actors/persons/hits.h"
#include "actors/persons/person_control.h"
#include "actors/persons/state_machine.h"
#include "actors/persons/state_tables.h"
#include "actors/shadows.h"

namespace {

// For bodies that the ground drives through their gear ratio. Traction is given in units of
// gravity, so 0.22 means 0.22 * kGravity.
constexpr BodySettings Driven(float gravities, float steering, TickFunc tracks = nullptr) {
    return {.Traction = gravities * kGravity, .SteeringFactor = steering, .GearRatio = 0.02f, .TickCallback = tracks};
}

// Sets no gear ratio. For the gas guard, sailor, tsar and scientist PushAlongGround supplies the
// speed instead. Traction is taken as it stands, not in units of gravity as in Driven.
constexpr BodySettings Pushed(float traction, float steering, TickFunc tracks = nullptr) {
    return {.DragAlong = 0.01f,
            .DragAcross = 0.02f,
            .Traction = traction,
            .SteeringFactor = steering,
            .ImpulseFactor = 0.2f,
            .TickCallback = tracks};
}

constexpr BodySettings kBriskWalker = Driven(0.22f, 5, LeaveFootprints);

// The families below fill this mostly by position, so a field added or moved in the middle shifts
// their values without any error where the types still fit. CreatePerson keeps a pointer into
// States, so the table must outlive the persons.
struct Family {
    const AnimationFile& Animations;
    const StateTable& States;
    void (*Control)(Player& player);
    BodySettings Body;
    int16_t Health;
    int FireInterval = 14;
    float ModelDrop = 15; // below the body's origin
    float ViewDistanceFactor = kModelViewDistance;
    AnimState FirstState = kStand;
};

// clang-format off
constexpr Family kGuards{kGuardAnimations, kGuardStates, ControlGuard, kBriskWalker, 150, 14, 14, 0.7f};
// The last two numbers are health 250 and a fire interval of 3; the model drop and the rest keep
// their defaults.
constexpr Family kEliteGuard{kEliteGuardAnimations, kEliteGuardStates, ControlEliteGuard, Driven(0.22f, 5), 250, 3};
constexpr Family kGasGuard{kGasGuardAnimations, kGasGuardStates, ControlGasGuard,
                           Pushed(0.15f, 2.5f, LeaveFootprints), 150, 145};
constexpr Family kSailor{kSailorAnimations, kSailorStates, ControlSailor, Pushed(0.22f, 5, LeaveFootprints), 150, 72};
constexpr Family kStromb{kStrombAnimations, kStrombStates, ControlStromb, Driven(0.17f, 2.5f), 150};
constexpr Family kTsar{kTsarAnimations, kTsarStates, ControlTsar, Pushed(0.05f, 5), 300, 109};
// Named fields allow the model drop and view distance to keep their defaults while the first state
// is changed. He starts on skis because ControlTraitor holds him in kSki or above.
constexpr Family kTraitor{.Animations = kTraitorAnimations, .States = kTraitorStates, .Control = ControlTraitor,
                          .Body = {.Traction = 0.1f, .SteeringFactor = 0.5f}, .Health = 100, .FireInterval = 109,
                          .FirstState = kSki};

constexpr Family kCivil{kCivilAnimations, kCivilStates, ControlCivil, kBriskWalker, 4};
constexpr Family kDrMeyer{kDrMeyerAnimations, kDrMeyerStates, ControlDrMeyer, kBriskWalker, 1};
constexpr Family kPriest{kPriestAnimations, kPriestStates, ControlCivil, Pushed(0.05f, 0.5f), 25};
constexpr Family kPrisoner{kPrisonerAnimations, kPrisonerStates, ControlCivil, kBriskWalker, 25};
constexpr Family kScientist{kScientistAnimations, kScientistStates, ControlScientist, Pushed(0.1f, 2.5f), 25};
// The low traction goes with ControlSvetlana, which never asks for more than half pace.
constexpr Family kSvetlana{kSvetlanaAnimations, kSvetlanaStates, ControlSvetlana, Driven(0.02f, 5, LeaveFootprints), 4};
constexpr Family kOldFool{.Animations = kOldFoolAnimations, .States = kOldFoolStates, .Control = ControlCivil,
                          .Body = Driven(0.12f, 1, LeaveFootprints), .Health = 5, .ViewDistanceFactor = 1};
// clang-format on

void CreatePerson(Player& player, ActorType type, Vec3 position, const Family& family, const char* modelName,
                  std::initializer_list<const char*> carried = {}) {
    player.Type = type;
    player.CameraOffset = {2, -4, 3};
    player.FireInterval = family.FireInterval;
    player.ControlFunc = family.Control;
    player.ResponseRate = 0.1f;
    player.Health = family.Health;

    // The body is added first, then the model, then the carried things in the order given.
    // ControlTraitor counts on this order to find the skis.
    Project& body = AddWalkingBody(player, family.Body, NPCCharacterHit);
    Project& model = AddCarriedPart(player, body, GetProject(modelName), {0, family.ModelDrop, 0});
    AddAnimations(model, family.Animations);
    model.ViewDistanceFactor = family.ViewDistanceFactor;
    // Carried things hang on the model and not on the body, so they go along with it.
    player.Hand = model.ProInx;
    for (const char* name : carried) AddCarriedPart(player, model, GetProject(name));
    AttachShadow("manSH", player);
    // Placed only when all parts are attached.
    SetProjectPosition(body, position);

    player.StateMachine = family.States.data();
    // Both channels begin alike and with no previous state.
    player.Lower = player.Upper = {.PrevState = kNoState, .CurState = family.FirstState};
    InitAnim(player, player.Lower);
    // Comes after InitAnim, so that the first pose stands at once with nothing to fade from.
    player.Lower.FadeCount = 0;
}

const char* WeaponOfGuard(ActorType type) {
    switch (type) {
    case ActorType::Officer: return "Gun";
    case ActorType::Vakt1: return "rifle1";
    case ActorType::Vakt2: return "kpist";
    case ActorType::Vakt3: return "Bazooka";
    // Any type not named above gets this, so a new kind of guard needs its own case.
    default: return "FlameW";
    }
}

} // namespace

void CreateGuard(Player& player, ActorType type, Vec3 position) {
    const char* model = type == ActorType::Officer ? "officer" : "hwguard";
    CreatePerson(player, type, position, kGuards, model, {WeaponOfGuard(type)});
    // A weapon's nearest detail level is its first-person model.
    SetFlags(*HeldItem(player), ProjectFlag::HiddenInFirstPerson);
}

void CreateEliteGuard(Player& player, ActorType type, Vec3 position) {
    CreatePerson(player, type, position, kEliteGuard, "eliteg", {"sword"});
    Project& sword = *HeldItem(player);
    // The damage at rest; SharpenSwordWhileStriking raises it to 2 at the first strike.
    sword.ContactDamage = 1;
    sword.ShotKind = ShotBit::Projectile;
    // Called after the damage and shot kind are set, so that the flags are worked out from the new
    // values.
    UpdateProjectFlags(sword);
}

void CreateGasGuard(Player& player, ActorType type, Vec3 position) {
    CreatePerson(player, type, position, kGasGuard, "GasGuard", {"GasW"});
}

void CreateSailor(Player& player, ActorType type, Vec3 position) {
    CreatePerson(player, type, position, kSailor, "sailor", {"kpist"});
}

void CreateStromb(Player& player, ActorType type, Vec3 position) {
    CreatePerson(player, type, position, kStromb, "Stromb", {"gun"});
}

void CreateTraitor(Player& player, ActorType type, Vec3 position) {
    // The weapon must stay ahead of the skis, which ControlTraitor addresses as parts 3 and 4.
    CreatePerson(player, type, position, kTraitor, "traitor", {"kpist", "ski", "ski"});
}

void CreateTsar(Player& player, ActorType type, Vec3 position) {
    CreatePerson(player, type, position, kTsar, "Tsar", {"kpist"});
}

void CreateCivil(Player& player, ActorType type, Vec3 position) {
    CreatePerson(player, type, position, kCivil, "Civil");
}

void CreateDrMeyer(Player& player, ActorType type, Vec3 position) {
    CreatePerson(player, type, position, kDrMeyer, "DrMeyer");
}

void CreateOldFool(Player& player, ActorType type, Vec3 position) {
    CreatePerson(player, type, position, kOldFool, "Oldfool");
}

void CreatePriest(Player& player, ActorType type, Vec3 position) {
    CreatePerson(player, type, position, kPriest, "Priest");
}

void CreatePrisoner(Player& player, ActorType type, Vec3 position) {
    // Types other than Prisoner share this family's health, states and control and differ only in
    // the model.
    CreatePerson(player, type, position, kPrisoner, type == ActorType::Prisoner ? "Prisoner" : "newciv");
}

void CreateScientist(Player& player, ActorType type, Vec3 position) {
    CreatePerson(player, type, position, kScientist, "Scient");
}

void CreateSvetlana(Player& player, ActorType type, Vec3 position) {
    CreatePerson(player, type, position, kSvetlana, "Svetlan");
}
