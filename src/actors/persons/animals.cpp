/*
 * Builds and runs the dog, hyena, wolf and bird. CreateBeast puts together an unseen body and a
 * visible model from a BeastBuild, whose control routine then turns the player's Forward, Side and
 * Buttons into movement, sounds and clips. ControlLivingBeast is shared, while a Beast supplies
 * the way of moving and the voice. AnimalMode and Phase hold the current clip and the place in it,
 * and Morph shows them. The bird has only one part and steers itself with forces, helped by a
 * timer that switches between climbing and gliding.
 */
#include "actors/persons/animals.h"

#include "actors/effects/effect.h"
#include "actors/persons/animation_files.h"
#include "actors/persons/bodies.h"
#include "actors/persons/hits.h"
#include "base/random.h"
#include "game/session/session.h"
#include "platform/media/sound.h"
#include "world/animation.h"
#include "world/events.h"
#include "world/random_table.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

namespace {

// For an odd and for an even random number.
struct SoundPair {
    const char* Odd;
    const char* Even;

    // Any remainder but zero counts as odd, so a negative odd number also picks Odd.
    const char* Pick(int random) const { return random % 2 ? Odd : Even; }
};

struct Beast {
    void (*Advance)(Project& body, float forward);
    void (*Voice)(Project& body, int random);
    SoundPair Attack;
    // If false, the attack sound is played only near the camera.
    bool HeardFromAfar = true;
};

constexpr float kVoiceVolume = 0.7f;
constexpr float kDeathStep = 0.02f;
constexpr float kPoseBlend = 0.7f;

void Bark(Project& body, int random, const SoundPair& barks) {
    constexpr int kTicksPerBark = 244;
    // Adding the project index keeps animals apart that draw the same number. Body 10 barks on
    // 234, since 244 % 244 is 0. As 244 is even, the number then has the parity of the index, so
    // one animal keeps to one of its two barks.
    if ((random + body.ProInx) % kTicksPerBark == 0) PlayFX(barks.Pick(random), body, kVoiceVolume, 0.2f);
}

void DogBark(Project& body, int random) {
    if (IsNearCamera(body.Position.R)) Bark(body, random, {"SOUNDS\\FX\\CDOGBar1.wav", "SOUNDS\\FX\\CDOGBar3.wav"});
}

void HyenaBark(Project& body, int random) {
    Bark(body, random, {"SOUNDS\\FX\\CHYEBar1.wav", "SOUNDS\\FX\\CHYEBar2.wav"});
}

// All wolves share one schedule, in real time.
void WolfHowl(Project& body, int) {
    // Static, so a howl from one wolf silences the others until the time has come.
    static double NextHowlTime = 0;
    const double now = GetTime();
    if (IsFarFromCamera(body.Position.R) || now < NextHowlTime) return;
    // The machines of a network game must not drift apart in Rand, on which shots depend.
    const int random = RespawnMode ? LocalRandom() : Rand();
    // The gap is 5 to 8, as the remainder is 0 to 3. A random number of 7 gives 8 and, being odd,
    // the first howl.
    NextHowlTime = now + 5 + random % 4;
    std::printf("CurTime=%f NextTime=%f\n", now, NextHowlTime);
    constexpr SoundPair kHowls{"SOUNDS\\FX\\CWOHow1.wav", "SOUNDS\\FX\\CWOHow2.wav"};
    PlayFX(kHowls.Pick(random), body, kVoiceVolume, 0.6f);
}

// Works through the ground contact, for which the dog's body has a gear ratio.
void DriveOn(Project& body, float forward) { body.Drive = forward; }
// The wild bodies have no gear ratio, so they are moved directly along their heading.
void Lope(Project& body, float forward) { MoveProject(body, body.Dof.R * (3 * forward)); }

constexpr Beast kDog{DriveOn, DogBark, {"SOUNDS\\FX\\CDogAtt1.wav", "SOUNDS\\FX\\CDogAtt2.wav"}, false};
constexpr Beast kHyena{Lope, HyenaBark, {"SOUNDS\\FX\\CHYEAtt1.wav", "SOUNDS\\FX\\CHYEAtt2.wav"}};
constexpr Beast kWolf{Lope, WolfHowl, {"SOUNDS\\FX\\CWOAtt3.wav", "SOUNDS\\FX\\CWOAtt2.wav"}};

// A standing animal rocks a little way into its run and back.
float IdleSway(int& count) {
    constexpr int kSwayTicks = 36;
    constexpr float kSwayStep = 0.0011627907f;
    if (count == 0) count = kSwayTicks;
    const int direction = count > 0 ? 1 : -1;
    count -= direction;
    if (count * direction <= 1) count = -direction * kSwayTicks;
    return direction * kSwayStep;
}

void StartClip(Player& player, AnimalClip clip) {
    player.AnimalMode = clip;
    player.Phase = 0;
}

// Returns how far the movement takes the run clip.
float MoveBeast(Player& player, const Beast& beast) {
    Project& body = BodyOf(player);
    if (player.Side != 0) TurnAboutUp(body, player.Side * 0.5f);
    // Turning on the spot still works the legs, in a direction that depends on Side.
    if (player.Forward == 0) return -player.Side / 43;
    beast.Advance(body, player.Forward);
    return player.Forward / 9;
}

void ControlLivingBeast(Player& player, const Beast& beast) {
    Project& body = BodyOf(player);
    if (!body.Flags.Has(ProjectFlag::Moving)) return;
    // Drawn once a tick before any test of the camera, so the count of draws does not depend on
    // what this machine shows.
    const int random = Rand();
    const float stride = MoveBeast(player, beast);

    if (player.AnimalMode == kAttackClip) {
        // The attack lasts about 25 ticks. Fire is read only in the run clip, so holding it cannot
        // restart an attack halfway.
        player.Phase += 0.04f;
        if (player.Phase >= 1) StartClip(player, kRunClip);
    } else if (player.AnimalMode == kRunClip) {
        beast.Voice(body, random);
        player.Phase += stride != 0 ? stride : IdleSway(player.AnimalCount);
        if (player.Buttons.Has(Button::Fire)) {
            if (beast.HeardFromAfar || IsNearCamera(body.Position.R)) {
                PlayFX(beast.Attack.Pick(random), body, kVoiceVolume, 0.2f);
            }
            StartClip(player, kAttackClip);
        }
    }
    Morph(ModelOf(player), player.AnimalMode, player.Phase, kPoseBlend);
}

void PlayDeath(Player& player, float end, float blend) {
    player.AnimalMode = kDeathClip;
    // Stops at end and holds that pose. At 0.02 a tick the dog's 0.5 takes about 25 ticks, the
    // others' 1 about 50.
    player.Phase = std::min(player.Phase + kDeathStep, end);
    Morph(ModelOf(player), kDeathClip, player.Phase, blend);
}

void ControlDog(Player& player) {
    Project& body = BodyOf(player);
    body.AngularVelocity = {};
    // The hit callback doubles as the sign of life, since Die clears it.
    if (body.HitCallback) return ControlLivingBeast(player, kDog);
    body.Velocity = {};
    ClearFlags(body, kSimulated | kCollides);
    PlayDeath(player, 0.5f, 1);
}

void ControlWildBeast(Player& player, const Beast& beast) {
    BodyOf(player).AngularVelocity = {};
    if (player.Health > 0) return ControlLivingBeast(player, beast);
    PlayDeath(player, 1, kPoseBlend);
}

void ControlHyena(Player& player) { ControlWildBeast(player, kHyena); }
void ControlWolf(Player& player) { ControlWildBeast(player, kWolf); }

constexpr BodySettings WildBody(float traction, float steering) {
    return {.DragAlong = 0.5f,
            .DragAcross = 0.05f,
            .AngularDrag = 0.05f,
            .Mass = 8,
            .Traction = traction,
            .SteeringFactor = steering,
            .Floats = false};
}

struct BeastBuild {
    const char* Model;
    Vec3 ModelOffset;
    // A reference, because the loaded ids are kept in the AnimationFile itself; a copy would load
    // them anew.
    const AnimationFile& Animations;
    BodySettings Body;
    void (*Control)(Player& player);
};

constexpr BodySettings kDogBody{.Traction = 0.23f * kGravity, .SteeringFactor = 5, .GearRatio = 0.02f};
constexpr BeastBuild kDogBuild{"dog", {0, 17, 5}, kDogAnimations, kDogBody, ControlDog};
constexpr BeastBuild kHyenaBuild{"Hyena", {0, 16, 0}, kHyenaAnimations, WildBody(0.05f, 0.5f), ControlHyena};
constexpr BeastBuild kWolfBuild{"wolf", {0, 16, 0}, kWolfAnimations, WildBody(0.25f, 5), ControlWolf};

void CreateBeast(Player& player, ActorType type, Vec3 position, const BeastBuild& build) {
    player.Type = type;
    player.FireInterval = 14;
    player.ControlFunc = build.Control;
    player.ResponseRate = 0.1f;

    Project& body = AddWalkingBody(player, build.Body, AnimalHit);
    // Must come after the body: ModelOf expects the model as part 1.
    Project& model = AddCarriedPart(player, body, GetProject(build.Model), build.ModelOffset);
    AddAnimations(model, build.Animations);
    model.ViewDistanceFactor = kModelViewDistance;
    SetProjectPosition(body, position);
}

// --- The bird

uint16_t& IsGliding(Player& bird) { return bird.RecoilLeft; }

// Bound to the body, so that it ends with the bird.
void BirdClimbTimer(Project& body) {
    // Once the bird has no owner the timer is not set again.
    if (!body.Owner) return;
    // Y grows downwards: a bird above its starting height glides, one below it climbs.
    IsGliding(*body.Owner) = body.Position.R.Y < body.Owner->StartPosition.Y;
    AddTimedEvent(gPacketCounter + SecondsToTicks(SyncRandom() % 4), BirdClimbTimer, body);
}

void ControlBird(Player& player) {
    Project& body = BodyOf(player);
    body.AngularVelocity = {};
    if (player.Health > 0) {
        // A random push forwards of 0 to just under 0.05.
        body.ForceSum += body.Dof.R * (static_cast<float>(SyncRandom() % 1000) * 0.00005f);
        // The steady turn makes it circle, once in about 785 ticks.
        TurnAboutUp(body, 0.008f);
        // Upward force of 0.8 of gravity lets it sink, 1.5 makes it rise. A dead bird gets
        // neither, and its wings stop.
        body.ForceSum.Y -= (IsGliding(player) ? 0.8f : 1.5f) * kGravity;
        player.Phase += IsGliding(player) ? 0.01f : 0.05f;
    }
    Morph(body, 0, player.Phase, 1);
}

} // namespace

void CreateDog(Player& player, ActorType type, Vec3 position) { CreateBeast(player, type, position, kDogBuild); }

void CreateHyena(Player& player, ActorType type, Vec3 position) {
    CreateBeast(player, type, position, kHyenaBuild);
    player.Health = 1;
}

void CreateWolf(Player& player, ActorType type, Vec3 position) { CreateBeast(player, type, position, kWolfBuild); }

void CreateBird(Player& player, ActorType type, Vec3 position) {
    player.Type = type;
    player.Flags = PlayerFlag::Vehicle | PlayerFlag::NeverSuspended;
    player.ControlFunc = ControlBird;
    player.ResponseRate = 0.1f;

    Project& body = GetProject("bird");
    AddProjectToPlayer(player, body);
    ApplyBodySettings(
        body,
        {.DragAlong = 0.01f, .DragAcross = 0.08f, .Traction = 0.05f, .SteeringFactor = 0.5f, .ImpulseFactor = 0.2f});
    body.ViewDistanceFactor = 100;
    // With no hit callback and no collisions, the bird cannot be hit through its body.
    body.HitCallback = nullptr;
    ClearFlags(body, kCollides);
    AddAnimations(body, kBirdAnimations);
    SetProjectPosition(body, position);
    // The first call sets the glide at once and starts the chain of timers. It needs the owner and
    // the position set above.
    BirdClimbTimer(body);
}
