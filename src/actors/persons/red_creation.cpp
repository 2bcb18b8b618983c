// Building the player character.
#include "actors/effects/tracks.h"
#include "actors/persons/animation_files.h"
#include "actors/persons/bodies.h"
#include "actors/persons/hits.h"
#include "actors/persons/red.h"
#include "actors/persons/state_machine.h"
#include "actors/persons/state_tables.h"
#include "actors/shadows.h"
#include "actors/weapons/first_person_weapon.h"

namespace {

// Builds the player character as a tree of projects: the body carries the legs, which carry the
// torso and the skis, and also a holder for the first-person weapon and the eye. The parts are
// added in the order of RedPart, by which PartOf finds them, so the calls may not be reordered
// without the enum. CreateRed sets the state table early, since the start of both channels at the
// end reads it.
constexpr BodySettings kRedBodySettings{.Traction = kRedTraction * kGravity,
                                        .SteeringFactor = 0.5f,
                                        .GearRatio = 0.03f,
                                        .TickCallback = LeaveRedFootprints};
// The vertical axis grows downward, so the eye sits 3 above the origin of the body.
constexpr Vec3 kEye{0, -3, 0};

void AddFigure(Player& player, Project& body) {
    Project& legs = AddCarriedPart(player, body, GetProject("redlower"), {0, kRedLegsDrop, 0});
    Project& torso = AddCarriedPart(player, legs, GetProject("redupper"));
    SetFlags(torso, ProjectFlag::FollowsPositionOnly);
    ClearFlags(torso, kSimulated);
    legs.ViewDistanceFactor = torso.ViewDistanceFactor = kModelViewDistance;
    AddAnimations(legs, kRedLegsAnimations);
    AddAnimations(torso, kRedTorsoAnimations);

    // The hand must be the torso's first child: red_gear.cpp takes the second one for the gas
    // mask.
    player.Hand = AddCarriedPart(player, torso, GetProject("red")).ProInx;
    AddCarriedPart(player, legs, GetProject("ski"));
    AddCarriedPart(player, legs, GetProject("ski"));
    // IsOnSkis goes by the drawn flag of the left ski, so hiding the skis also means that the
    // character starts on foot.
    for (const int part : {kRedHand, kRedLeftSki, kRedRightSki}) SetDrawn(PartOf(player, part), false);
}

void AddWeaponHolder(Player& player, Project& body) {
    Project& holder = AddCarriedPart(player, body, GetProject(), kEye);
    SetDrawn(holder, false);
    AddCarriedPart(player, holder, GetProject());
    AddCarriedPart(player, holder, GetProject());
    AddFirstPersonAnimations(holder);
}

} // namespace

void CreateRed(Player& player, ActorType type, Vec3 position) {
    player.Type = type;
    player.StateMachine = kRedStates.data();
    player.FireInterval = 36;
    player.ControlFunc = ControlRed;
    player.ResponseRate = 2;
    player.HitPoints = 0;

    Project& body = AddWalkingBody(player, kRedBodySettings, CharacterHit);
    AddFigure(player, body);
    AddWeaponHolder(player, body);
    AttachShadow("manSH", player);
    // Like a shadow, these only follow the body and the holder: they have no state that machines must agree on.
    for (const int part : {kRedLegs, kRedTorso, kRedHand, kRedLeftSki, kRedRightSki, kRedWeapon, kRedAim}) {
        SetFlags(PartOf(player, part), ProjectFlag::Shadow);
    }
    SetProjectPosition(body, position);

    RestartBothChannels(player, kStand);
    player.Lower.FadeCount = player.Upper.FadeCount = 0;
}
