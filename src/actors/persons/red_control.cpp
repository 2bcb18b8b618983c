// One tick of the player character.
#include "actors/persons/bodies.h"
#include "actors/persons/ground_contact.h"
#include "actors/persons/red.h"
#include "actors/persons/red_gear.h"
#include "actors/persons/red_look.h"
#include "actors/persons/state_machine.h"
#include "actors/weapons/first_person_weapon.h"
#include "actors/weapons/hand_weapons.h"
#include "game/interface/bars.h"
#include "game/interface/briefing/briefing.h"
#include "game/interface/briefing/camera_lock.h"
#include "game/interface/items.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "world/object_database.h"
#include "world/views.h"

#include <algorithm>

namespace {

// Steers the player character: ControlRed sorts the tick into riding, briefing, death, camera lock
// or normal play, and the first that applies wins. Normal play goes through Act, which looks
// around, steps the animations, then handles weapon keys, movement, jumping and firing. The other
// branches call RestLook, and death and the camera lock also bring the body to rest. State is
// shared through the Player: its buttons and axes are the input, and its Lower and Upper channels
// animate the legs and the torso.
constinit TypeName kSkiItem{"ski"};

void ShowFigure(Player& player, bool shown) {
    SetDrawn(PartOf(player, kRedLegs), shown);
    SetDrawn(PartOf(player, kRedTorso), shown);
}

void Animate(Player& player) {
    StepAnim(player, PartOf(player, kRedLegs), player.Lower);
    StepAnim(player, PartOf(player, kRedTorso), player.Upper);
}

void HoldStill(Player& player) {
    RestLook();
    // The controls are zeroed before Animate, because StepAnim reads them through WantedState and
    // would otherwise start a walk under a body that stands still.
    player.Pitch = player.Turn = player.Side = player.Forward = 0;
    StopFlameSound(player);
    Animate(player);
    Project& body = BodyOf(player);
    body.Velocity = body.AngularVelocity = {};
    body.Drive = 0;
}

void Ride(Player& player) {
    RestLook();
    if (IsSwimState(player.Lower.CurState)) {
        StopSwimSound(BodyOf(player));
        StopSkiSound(BodyOf(player));
    }
    ShowFigure(player, false);
    HideProjectTree(PartOf(player, kRedWeapon));
    HideGasMask(player);
    StopFlameSound(player);
}

void LieDead(Player& player) {
    // Suffer starts no death state for a swimmer, so a death in the water is given its animation
    // here. The test lets a death that has already begun play on instead of starting anew each
    // tick.
    if (!IsDeathState(player.Upper.CurState)) RestartBothChannels(player, kDieLowerLeft);
    HoldStill(player);
}

void PoseForCamera(Player& player) {
    HideProjectTree(PartOf(player, kRedWeapon));
    ShowFigure(player, true);
    RestartBothChannels(player, kStand);
    HoldStill(player);
}

// --- Items and weapon keys

void UseSelectedItem(Player& player) {
    Project* item = GetActiveItem(player);
    if (!item) return;
    if (kSkiItem.Matches(*item)) IsOnSkis(player) ? TakeOffSkis(player) : PutOnSkis(player);
    UseActiveItem(item, HumanIndexOf(player));
    player.KeysIgnoredUntil = gPacketCounter + SecondsToTicks(1);
}

// A press of the fire button closes the selection when it is released. LastShot, set ahead, remembers the press.
void HandleItemSelection(Player& player) {
    constexpr int kPressMemory = 10;
    if (player.Buttons.Has(Button::Fire)) {
        // Pressed at tick 100, LastShot becomes 110. With the button up at tick 101 the value
        // still lies ahead, so the bar is hidden and LastShot goes back to zero.
        player.LastShot = gPacketCounter + kPressMemory;
    } else if (player.LastShot > gPacketCounter) {
        player.LastShot = 0;
        HideItemBar(player);
    } else if (player.Buttons.Has(Button::Use) && gPacketCounter > player.KeysIgnoredUntil) {
        UseSelectedItem(player);
    }
    // Act runs later in the same tick and must not take the press for a shot.
    player.Buttons.Clear(Button::Fire | Button::Use);
}

bool AcceptsRepeatingKey(Player& player) {
    if (gPacketCounter <= player.KeysIgnoredUntil) return false;
    player.KeysIgnoredUntil = gPacketCounter + SecondsToTicks(0.2);
    return true;
}

void HandleKeyCode(Player& player) {
    const int code = KeyCodeOf(player.Buttons);
    if (code == 0) {
        if (player.WeaponState == WeaponState::EnteringZoom) player.WeaponState = WeaponState::Engaged;
        if (player.WeaponState == WeaponState::LeavingZoom) player.WeaponState = WeaponState::Ready;
    } else if (code == kKeyNextItem) {
        if (AcceptsRepeatingKey(player)) NextActiveItem(player);
    } else if (code == kKeyNextWeapon) {
        if (AcceptsRepeatingKey(player)) SelectNextWeapon(player);
    } else if (code <= kKeyLastWeapon) {
        SelectWeapon(player, static_cast<WeaponKind>(code - kKeyFirstWeapon + 1));
    }
}

// --- Moving

void Drive(Player& player) {
    constexpr float kSwimTraction = 0.08f;
    constexpr float kSideStep = -0.75f;
    Project& body = BodyOf(player);
    body.Traction = (player.Lower.CurState == kSwim ? kSwimTraction : kRedTraction) * kGravity;
    // Side steps are weaker than a full run: with Forward 0.5 and Side 1, side is -0.75 and the
    // drive below becomes 0.75, the larger of the two amounts and not their sum.
    const float side = IsOnSkis(player) ? 0 : player.Side * kSideStep;
    AlignSkis(player);
    if (IsSwimState(player.Lower.CurState)) {
        player.BurnUntil = gPacketCounter;
        if (IsOnSkis(player)) TakeOffSkis(player);
    }
    body.DriveDirection = body.Dof.R * player.Forward + body.Right.R * side;
    body.Drive = std::max(std::fabs(player.Forward), std::fabs(side));
}

void JumpIfAsked(Player& player) {
    Project& body = BodyOf(player);
    if (player.Buttons.Has(Button::Jump) && StandsOnFlatGround(body) && !IsSwimState(player.Lower.CurState)) {
        body.ForceSum.Y -= 1;
    }
}

void Act(Player& player) {
    LookAround(player);
    Animate(player);
    // A skier's torso takes over the state of the legs, unless its own state is numbered above
    // kRunBack; the test depends on the order of the state numbers.
    if (IsSkiState(player.Lower.CurState) && player.Upper.CurState <= kRunBack) {
        StartState(player, player.Upper, player.Lower.CurState);
    }
    HandleKeyCode(player);
    Drive(player);
    JumpIfAsked(player);
    UpdateFirstPersonWeapon(player);
    FireHandWeapon(player);
}

} // namespace

void ControlRed(Player& player) {
    if (player.nProjects == 0) return;
    if (RespawnMode) {
        for (const int part : {kRedLegs, kRedTorso}) SetTeamUniform(player, PartOf(player, part));
    }
    // Legs and torso start together, so that the arms swing in step.
    if (player.Upper.CurState == kStand && player.Lower.CurState != kStand) RestartBothChannels(player, kStand);
    // InitAnim asks for a fade with each new state. Clearing it after the restart above gives
    // Morph the full weight, 1 - 0 / 8 = 1, so a state begun in the last tick shows without
    // blending.
    player.Lower.FadeCount = player.Upper.FadeCount = 0;

    if (IsRiding(player)) return Ride(player);
    if (IsBriefingRunning()) return RestLook();
    if (IsLocalPlayer(player)) ShowFigure(player, !IsFirstPersonView());
    if (player.Health <= 0) {
        LieDead(player);
    } else {
        BodyOf(player).AngularVelocity = {};
        if (IsItemSelecting(player)) HandleItemSelection(player);
        IsCameraLocked() ? PoseForCamera(player) : Act(player);
    }
    if (player.Flags.Has(PlayerFlag::GasMask)) PlaceGasMask(player);
}
