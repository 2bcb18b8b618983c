/*
 * Handles what happens where a character meets the ground: swimming, splashes, footsteps and
 * ripples. CharacterTouchLand looks at the face under the body, lets UpdateSwimState move the leg
 * and torso channels into or out of swimming, and adds the water effects. The footstep sounds are
 * shared by all characters and stay silent until SetGroundSounds has named them.
 */
#include "actors/persons/ground_contact.h"

#include "actors/effects/effect.h"
#include "actors/effects/splashes.h"
#include "actors/persons/bodies.h"
#include "actors/persons/red.h"
#include "actors/persons/state_machine.h"
#include "platform/media/sound.h"
#include "script/machine/engine_events.h"
#include "world/landscape.h"
#include "world/upcalls.h"

#include <string>

namespace {

constexpr std::string_view kSwimSound = "SOUNDS\\FX\\cswim.wav";

std::string landStepSound, objectStepSound;

void StartSwimState(Player& player, AnimChannel& channel, int state) {
    StartState(player, channel, state);
    PlayFX(kSwimSound, BodyOf(player), 0.7f, 0.3f, SoundFlag::Looping);
}

void UpdateSwimChannel(Player& player, AnimChannel& channel, bool inWater) {
    // The channel already fits the ground, so only treading water and swimming may change places,
    // according to Forward.
    if (inWater == IsSwimState(channel.CurState)) {
        if (channel.CurState == kTreadWater && player.Forward != 0) {
            StartSwimState(player, channel, kSwim);
        } else if (channel.CurState == kSwim && player.Forward == 0) {
            StartSwimState(player, channel, kTreadWater);
        }
        return;
    }
    if (inWater) {
        // An action that returns to the previous state then returns to swimming.
        channel.PrevState = kSwim;
        StartSwimState(player, channel, kSwim);
    } else {
        // A jump or a stab that returns to the previous state must not start swimming on land.
        channel.PrevState = kNoState;
        StartState(player, channel, kStand);
        StopSwimSound(BodyOf(player));
    }
    channel.StateTicks = 0;
    SetDrawn(PartOf(player, kRedShadow), !inWater);
}

void GrowRipple(Project& ripple) {
    if (ripple.DisplayedObject) GrowQuad(ripple, 1.03f);
}

} // namespace

void AlignToGroundFace(const Project& body, Project& part) {
    // Without a face the part keeps its axes.
    if (!body.LandFace) return;
    const auto corners = body.LandFace->Corners;
    const Vec3 down = UnitOr(Cross(corners[2]->R - corners[0]->R, corners[1]->R - corners[0]->R), body.Up.R);
    // The new heading is square to the body's Right and lies in the face. The other axes follow
    // from it, so the order matters, also because body and part may be the same project. If a
    // cross product vanishes, the fallback keeps a usable direction.
    part.Dof.R = UnitOr(Cross(body.Right.R, down), part.Dof.R);
    part.Up.R = UnitOr(Cross(part.Dof.R, part.Right.R), down);
    part.Right.R = Cross(part.Up.R, part.Dof.R);
}

void UpdateSwimState(Player& player, bool inWater) {
    if (!BodyOf(player).LandFace) return;
    UpdateSwimChannel(player, player.Lower, inWater);
    UpdateSwimChannel(player, player.Upper, inWater);
}

void StopSwimSound(Project& body) { StopFX(kSwimSound, body); }

void CharacterTouchLand(Project& body, Vec3 point, float speed) {
    constexpr int kTicksPerRipple = 8;
    if (!body.Owner || !body.LandFace) return;
    Player& player = *body.Owner;
    const bool inWater = HasWaterFace(body.LandFace);
    // Called on land too, since that is how swimming ends.
    UpdateSwimState(player, inWater);
    if (!inWater) return;

    if (IsNearCamera(body.Position.R)) {
        SpawnWaterBurst(body, point, speed);
        // The burst comes with each touch near the camera, the drips only on every eighth tick.
        if (gPacketCounter % kTicksPerRipple == 0) SpawnDrips(body, point);
    }
    // Raised at any distance from the camera, as scripts may depend on it.
    RaiseScriptEvent(PartOf(player, kRedHand), "InWater", static_cast<float>(body.ProInx));
}

void SetGroundSounds(std::string_view land, std::string_view objects) {
    landStepSound = land;
    objectStepSound = objects;
}

void PlayFootstep(Project& body, const Player& player, bool onLand) {
    constexpr int kTicksPerStep = 28;
    // The index staggers the steps of different bodies: body 5 steps at counts 23, 51 and so on.
    // An empty land sound silences steps on objects too.
    if (landStepSound.empty() || (body.ProInx + gPacketCounter) % kTicksPerStep != 0) return;
    if ((player.Forward == 0 && player.Side == 0) || IsSwimState(player.Lower.CurState)) return;
    PlayFX(onLand ? landStepSound : objectStepSound, body, onLand ? 0.4f : 0.7f, 0.4f);
}

void SpawnRipple(Vec3 position, Vec3 velocity, float size) {
    constexpr int kLifetime = 72;
    Project& ripple =
        SpawnEffect("blood", kLifetime, ProjectFlag::KeepsObjects | ProjectFlag::NotLit, ProjectFlag::Rotating);
    SetProjectFaceTexture(ripple, RequestTexture("dripp", false));
    SetProjectFaceStyle(ripple, kTranslucent, kGlowingFaces | FaceFlag::FadesOut, kWhite);
    SetSquareCorners(ripple, size);
    // A quarter turn about its Right axis tips the square over.
    RotateProject(ripple, ripple.Right.R, kPi / 2);
    ripple.Position.R = position;
    ripple.Velocity = Flat(velocity);
    // Keeps the ripple from falling through the water.
    ripple.GravityFactor = 0;
    ripple.ViewDistanceFactor = kAlwaysInView;
    ripple.TickCallback = GrowRipple;
}
