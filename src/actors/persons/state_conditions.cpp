/*
 * Works out which animation state the controls ask for. WantedState searches a common list, lets
 * the current state's own list override it, settles ski turns and at last turns requests, which
 * are no states, into real ones by the held weapon or the current state. In a list the first check
 * that holds wins, so the order of entries is their priority. The states' own lists reach the
 * table through InitCharacterStates, which gives human and computer drivers different ones.
 */
#include "actors/persons/state_conditions.h"

#include "actors/weapons/hand_weapons.h"
#include "base/fatal.h"
#include "base/random.h"
#include "world/object_database.h"

#include <cstdio>
#include <optional>

namespace {

constexpr int kStay = kNoState;

// These share one int with the states, so their numbers must stay above every state number:
// WantedState tells them apart by comparing with kRaiseWeapon.
enum Request {
    kRaiseWeapon = 1000,
    kFireWeapon,
    kLowerWeapon,
    kThrowGrenade,
    kRaiseCrouched,
    kFireCrouched,
    kLowerCrouched,
    kThrowCrouched,
    kEndSkiTurn,
};

using enum Check;

// With Forward 1 and the fire button down, Firing matches before Running and the weapon is raised.
// Jumping is last, so a walker who also presses jump goes on walking.
constexpr StateCondition kCommon[] = {
    {Throwing, kThrowGrenade}, {Firing, kRaiseWeapon},     {Running, kRun},           {RunningBack, kRunBack},
    {Walking, kWalk},          {WalkingBack, kWalkBack},   {SideNegative, kStepLeft}, {SidePositive, kStepRight},
    {TurningLeft, kTurnLeft},  {TurningRight, kTurnRight}, {Jumping, kJump},
};

constexpr StateCondition kStop[] = {{Still, kStand}};
// Jumping stands first here, so a runner can jump, although the common list would find Running
// before it.
constexpr StateCondition kRunning[] = {{Jumping, kJump}, {Still, kStand}};

constexpr std::array<StateCondition, 11> SkiConditions(int onFire) {
    return {{{Firing, onFire},
             {TurningLeft, kSkiLeftStart},
             {TurningRight, kSkiRightStart},
             {NotTurning, kEndSkiTurn},
             {Jumping, kStay},
             {Running, kStay},
             {RunningBack, kStay},
             {Walking, kStay},
             {WalkingBack, kStay},
             {SideNegative, kStay},
             {SidePositive, kStay}}};
}
constexpr auto kHumanSkiing = SkiConditions(kRaiseWeapon);
// For a computer-driven skier kStay overrules the common list, which would raise the weapon.
constexpr auto kComputerSkiing = SkiConditions(kStay);

// The player character keeps its weapon up while it moves; the others lower theirs first.
constexpr StateCondition kHumanHolding[] = {
    {KeyCode, kLowerWeapon}, {Firing, kFireWeapon}, {Running, kStay},      {RunningBack, kStay}, {Walking, kStay},
    {WalkingBack, kStay},    {SideNegative, kStay}, {SidePositive, kStay}, {TurningLeft, kStay}, {TurningRight, kStay},
};
constexpr StateCondition kComputerHolding[] = {
    {Firing, kFireWeapon},   {Throwing, kThrowGrenade},   {Running, kLowerWeapon},      {RunningBack, kLowerWeapon},
    {Walking, kLowerWeapon}, {WalkingBack, kLowerWeapon}, {SideNegative, kLowerWeapon}, {SidePositive, kLowerWeapon},
    {TurningLeft, kStay},    {TurningRight, kStay},
};
constexpr StateCondition kCrouching[] = {
    {Firing, kRaiseCrouched}, {Throwing, kThrowCrouched}, {KeyCode, kStay},        {Running, kStandUp},
    {RunningBack, kStandUp},  {Walking, kStandUp},        {WalkingBack, kStandUp}, {SideNegative, kStay},
    {SidePositive, kStay},    {TurningLeft, kStay},       {TurningRight, kStay},
};
constexpr StateCondition kCrouchedHolding[] = {
    {KeyCode, kLowerCrouched},     {Firing, kFireCrouched},        {Jumping, kThrowCrouched},
    {Running, kLowerCrouched},     {RunningBack, kLowerCrouched},  {Walking, kLowerCrouched},
    {WalkingBack, kLowerCrouched}, {SideNegative, kLowerCrouched}, {SidePositive, kLowerCrouched},
    {TurningLeft, kStay},          {TurningRight, kStay},
};

constexpr float kTurnThreshold = 0.1f;
// Forward 0.3 is neither Still nor Walking, so by itself it matches nothing and the state stays as
// it is; 0.5 walks, and only exactly 1 runs.
constexpr float kWalkThreshold = 0.48f;

constinit TypeName kSword{"sword"};

std::optional<int> FirstMatch(const Player& player, std::span<const StateCondition> conditions) {
    for (const auto& [check, next] : conditions) {
        if (CheckPlayer(player, check)) return next;
    }
    // Finding nothing is not the same as kStay: an entry with kStay is a match and overrules the
    // common list, while an empty result lets that list decide.
    return std::nullopt;
}

// The state in which the held item is brought to bear.
int GetWeaponAnimState(const Player& player, bool crouched) {
    const Project* item = HeldItem(player);
    if (!item) return kStay;
    const int offset = crouched ? kCrouchedWeapon : 0;
    switch (WeaponKindOf(*item)) {
    case WeaponKind::Gun: return kRaiseGun + offset;
    case WeaponKind::Rifle:
    case WeaponKind::SniperRifle: return kRaiseRifle + offset;
    case WeaponKind::MachineGun: return kRaiseMachineGun + offset;
    case WeaponKind::Bazooka: return kRaiseBazooka + offset;
    case WeaponKind::FlameThrower: return kRaiseFlameThrower + offset;
    case WeaponKind::GasWeapon: return kRaiseGasWeapon + offset;
    case WeaponKind::Grenade: return kThrow;
    // The pack is placed first; once the detonator is out, the same item raises it.
    case WeaponKind::Detonator: return IsDetonatorOut(player) ? kRaiseDetonator : kPlacePack;
    case WeaponKind::Knife: return kStab;
    case WeaponKind::None: break;
    }
    if (!kSword.Matches(*item)) return kStab;
    return Rand() % 2 ? kSwordStrike : kSwordStrikeBack;
}

// A turn that is being held has to run out before the other one can start.
int ResolveSkiTurn(int wanted, int current) {
    const bool left = current == kSkiLeftHold;
    // Outside a held turn there is nothing to end, so kEndSkiTurn becomes kStay.
    if (!left && current != kSkiRightHold) return wanted == kEndSkiTurn ? kStay : wanted;
    if (wanted == (left ? kSkiLeftStart : kSkiRightStart)) return kStay;
    // In kSkiLeftHold a Turn of 0.3 asks for kSkiRightStart but gets kSkiLeftEnd; the request for
    // the right turn has to come again afterwards.
    if (wanted == (left ? kSkiRightStart : kSkiLeftStart) || wanted == kEndSkiTurn) {
        return left ? kSkiLeftEnd : kSkiRightEnd;
    }
    return wanted;
}

// Only the lists of hold states ask to fire or to lower.
int ResolveRequest(const Player& player, int wanted, int current) {
    switch (wanted) {
    case kStepLeft:
    case kStepRight:
    case kTurnLeft:
    // The separate states for side steps and turns serve the player character's legs, which never
    // get here; everything else walks.
    case kTurnRight: return kWalk;
    case kRaiseWeapon: return GetWeaponAnimState(player, false);
    case kRaiseCrouched: return GetWeaponAnimState(player, true);
    case kFireWeapon:
    // The states of one weapon lie at fixed offsets from its raising state, so kRaiseRifle + kHold
    // becomes kRaiseRifle + kFire, and a crouched state stays crouched.
    case kFireCrouched: return current - kHold + kFire;
    case kLowerWeapon:
    case kLowerCrouched: return current - kHold + kLower;
    case kThrowGrenade: return kThrow;
    case kThrowCrouched: return kCrouchedThrow;
    default: return wanted;
    }
}

} // namespace

void InitCharacterStates(StateTable& table, Driver driver) {
    for (const int state : {kStepLeft, kStepRight, kTurnLeft, kTurnRight, kWalk, kWalkBack, kRunBack}) {
        table[state].Conditions = kStop;
    }
    table[kRun].Conditions = kRunning;
    for (const int state : {kSki, kSkiLeftHold, kSkiRightHold}) {
        table[state].Conditions = driver == Driver::Human ? kHumanSkiing : kComputerSkiing;
    }
    // Steps from one weapon's hold state to the next, which works only while the weapons' blocks
    // lie side by side, equally long, between kRaiseGun and kStab.
    for (int hold = kRaiseGun + kHold; hold < kStab; hold += kStatesPerWeapon) {
        table[hold].Conditions = driver == Driver::Human ? kHumanHolding : kComputerHolding;
        if (driver == Driver::Computer) table[hold + kCrouchedWeapon].Conditions = kCrouchedHolding;
    }
    if (driver == Driver::Human) {
        table[kRaiseDetonator + kHold].Conditions = kHumanHolding;
    } else {
        table[kCrouched].Conditions = kCrouching;
    }
}

bool CheckPlayer(const Player& player, Check check) {
    const bool straight = std::fabs(player.Turn) < kTurnThreshold;
    switch (check) {
    case Still: return player.Forward == 0 && straight && player.Side == 0;
    case Walking: return player.Forward > kWalkThreshold && player.Forward < 1;
    case WalkingBack: return player.Forward < -kWalkThreshold && player.Forward > -1;
    case Running: return player.Forward == 1;
    case RunningBack: return player.Forward == -1;
    case TurningLeft: return player.Turn < -kTurnThreshold;
    case TurningRight: return player.Turn > kTurnThreshold;
    case SidePositive: return player.Side > 0;
    case SideNegative: return player.Side < 0;
    // With empty hands the fire button counts as not pressed.
    case Firing: return player.Buttons.Has(Button::Fire) && HeldItem(player);
    case Using: return player.Buttons.Has(Button::Use);
    case KeyCode: return player.Buttons.Has(Button::KeyCode);
    case Never: return false;
    case Jumping: return player.Buttons.Has(Button::Jump);
    case NotTurning: return straight;
    case Throwing: return player.Buttons.Has(Button::Throw);
    }
    std::printf("CheckPlayer, Checktype not found %d\n", static_cast<int>(check));
    FatalError("CheckPlayer, Checktype not found");
}

int WantedState(const Player& player, const AnimChannel& channel) {
    const int current = channel.CurState;
    // A swimmer gets nothing from the common list, so among the controls only the swim state's own
    // list can lead out of swimming.
    int wanted = IsSwimState(current) ? kStay : FirstMatch(player, kCommon).value_or(kStay);
    wanted = FirstMatch(player, player.StateMachine[current].Conditions).value_or(wanted);
    wanted = ResolveSkiTurn(wanted, current);

    if (player.Type == ActorType::Red) {
        // For a human that bit is part of a key code.
        if (wanted == kThrowGrenade) return kStay;
        // Only these legs side-step and turn on the spot, and weapons are none of their business.
        if (&channel == &player.Lower) return wanted >= kRaiseWeapon ? kStay : wanted;
    }
    return ResolveRequest(player, wanted, current);
}
