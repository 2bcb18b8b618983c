/*
 * Turns the number of a person's state into a clip, a function from time to the pose of the
 * figure. ClipOfState is the way in; it picks a builder, which either computes the pose from waves
 * or blends between a few key poses through Keyed. States that it does not know itself go on to
 * ComputerClip for computer players, which may call ClipOfState again for the standing form of a
 * crouched state. An empty clip means that the state has none. In the poses y grows downwards, z
 * points forwards and angles are in radians.
 */
#include "sample_data/figures/clips.h"

#include "actors/persons/states.h"
#include "sample_data/kit/mesh.h"

namespace sample {
namespace {

// One full swing for each unit of time, so a clip built on whole swings ends where it began and
// can repeat.
float Wave(float time) { return Sin(2 * kPi * time); }

// --- Getting about

Pose Breathe(float time) { return {.Chest = {0.02f * Wave(time)}, .Head = {0, 0.25f * Wave(time)}}; }

struct Gait {
    Vec3 Stride; // half of it
    float Lift, Sink, Lean;
    float HandHeight; // below the shoulders
};
constexpr Gait kWalking{{0, 0, 3.2f}, 1.3f, 0.55f, 0.05f, 5.6f};
constexpr Gait kRunning{{0, 0, 4.4f}, 3.2f, 1.1f, 0.28f, 3.8f};
constexpr Gait kSideStepping{{-1.1f, 0, 0}, 1, 0.3f, 0, 5.8f};

// `rise` runs a quarter cycle ahead of `swing`, so a foot is in the air while it moves along the
// stride and on the ground on its way back. In kWalking the left foot passes the middle at time 0,
// lifted by 1.3, and lands 3.2 ahead at 0.25.
Pose Stride(const Gait& gait, float time) {
    const float swing = Wave(time), rise = Wave(time + 0.25f);
    Pose pose{.Chest = {gait.Lean, 0.12f * swing}, .Head = {-0.6f * gait.Lean, -0.12f * swing}};
    // The hips are lowest when the feet are furthest apart: kWalking sinks them by 0.275 to 0.55.
    pose.Hips.Y += gait.Sink * (0.5f + 0.5f * std::fabs(swing));
    pose.LeftAnkle += gait.Stride * swing - kAxisY * (gait.Lift * std::fmax(rise, 0));
    // Subtracting the whole sum sends this foot the opposite way along the stride, yet still lifts
    // it upwards like the left one.
    pose.RightAnkle -= gait.Stride * swing + kAxisY * (gait.Lift * std::fmax(-rise, 0));
    // Each hand swings against the foot on its side. A sidestep has no stride along z, so its
    // hands keep still.
    pose.LeftWrist = {-2.6f, gait.HandHeight, 0.8f - 0.65f * gait.Stride.Z * swing};
    pose.RightWrist = {2.6f, gait.HandHeight, 1.3f + 0.4f * gait.Stride.Z * swing};
    return pose;
}

Clip Striding(const Gait& gait) {
    return [gait](float time) { return Stride(gait, time); };
}

Clip Jump() {
    const Pose tucked{.Chest = {0.2f},
                      .LeftAnkle = {-1.2f, -3.6f, 1.5f},
                      .RightAnkle = {1.2f, -2.8f, -2},
                      .LeftWrist = {-4.2f, 3, 2},
                      .RightWrist = {4, 3.6f, 2}};
    return Keyed({{0, {}}, {0.2f, tucked}, {0.5f, {.Hips = {0, -8.8f, 0}, .Chest = {0.25f}}}, {0.8f, {}}});
}

// The body stands on the water, so the figure lies at the level of its soles.
Pose Swim(float time) {
    const float pull = Wave(time + 0.25f), spread = 0.5f + 0.5f * Wave(time);
    const Vec3 hand{1.2f + 3.6f * spread, -2.6f - 2.8f * pull, 1.6f};
    const Vec3 foot{1 + 1.8f * spread, 2.2f, -9.6f - 1.2f * pull};
    return {.Hips = {0, 0.6f, -2},
            .Pelvis = {1.35f},
            .Head = {-1},
            .LeftAnkle = {-foot.X, foot.Y, foot.Z},
            .RightAnkle = foot,
            .LeftWrist = {-hand.X, hand.Y, hand.Z},
            .RightWrist = hand,
            .Item = {-1.35f}};
}

// `lean` runs from -1 to 1 and shifts the hips while rolling the chest. At 0 the skier is upright,
// which is where the turns to either side start.
Pose Ski(float lean) {
    return {.Hips = {2 * lean, -8.6f, -1.2f},
            .Chest = {0.5f, 0, 0.3f * lean},
            .Head = {-0.4f},
            .LeftWrist = {-3.2f, 4, 2},
            .RightWrist = {3.2f, 4, 2}};
}

// Works on its own copy. The feet are planted whatever the given pose did with them, and the head
// tips back as far as the chest tips forward, to keep the gaze level.
Pose Crouched(Pose pose) {
    pose.Hips += {0, 4.4f, -0.8f};
    pose.LeftAnkle = {-1.4f, -kAnkleHeight, 2.2f};
    pose.RightAnkle = {1.3f, -kAnkleHeight, -2.8f};
    pose.Chest.Pitch += 0.2f;
    pose.Head.Pitch -= 0.2f;
    return pose;
}

Clip Crouched(Clip clip) {
    // An empty clip has to stay empty; wrapped in a function, it would look like one that can be
    // played.
    return clip ? [clip](float time) { return Crouched(clip(time)); } : Clip();
}

Pose Roll(float time) {
    // The turn waits until 0.2, is half done at 0.5 and complete at 0.8.
    const float turn = 2 * kPi * std::fmin(std::fmax((time - 0.2f) / 0.6f, 0), 1);
    Pose ball{.Hips = {0, -4.6f, 0},
              .Pelvis = {0, 0, turn},
              .Chest = {1.1f},
              .Head = {0.4f},
              .LeftWrist = {-1.5f, 2.5f, 1},
              .RightWrist = {1.5f, 2.5f, 1}};
    // Ankles are not placed relative to the pelvis, so its axes are used here to carry the feet
    // round with the body.
    const Axes pelvis = Axes{ball.Hips}.TurnedBy(ball.Pelvis);
    ball.LeftAnkle = pelvis.At({-1.2f, 3.6f, 0.5f});
    ball.RightAnkle = pelvis.At({1.2f, 3.6f, 0.5f});
    // Shares the turn of the ball, or the blend after 0.8 would unwind the full circle while
    // standing up. The ball's weight reaches 1 at 0.2 and leaves it at 0.8, just as the turning
    // starts and stops.
    const Pose upright{.Pelvis = {0, 0, turn}};
    return Blend(upright, ball, std::fmin(5 * std::fmin(time, 1 - time), 1));
}

// --- Weapons

// The states raise the weapon in the first half of the clip, hold it just before the middle and fire in the rest.
Clip Wielding(const Pose& aimed, float kick) {
    Pose recoil = aimed;
    recoil.Chest.Pitch -= kick;
    recoil.Item.Pitch -= kick;
    // By 0.3 the weapon is only a fifth of the way up; the rest of the raise falls between 0.3 and
    // 0.39. The recoil peaks at 0.8 and is gone by 1.
    return Keyed({{0, {}}, {0.3f, Blend({}, aimed, 0.2f)}, {0.39f, aimed}, {0.7f, aimed}, {0.8f, recoil}, {1, aimed}});
}

// The head turns back by the `twist` of the chest, so the figure still looks ahead.
Pose Aiming(Vec3 rightWrist, Vec3 leftWrist, Angles item, float twist) {
    return {.Chest = {0.05f, twist},
            .Head = {0.05f, -twist},
            .LeftAnkle = {-1.4f, -kAnkleHeight, 1.2f},
            .RightAnkle = {1.5f, -kAnkleHeight, -1},
            .LeftWrist = leftWrist,
            .RightWrist = rightWrist,
            .Item = item};
}

// The game expects the pistol's Dof to point steeply up, and the bazooka's to the rear.
const Pose kPistolAim = Aiming({1.1f, -0.2f, 6}, {-2.6f, 5.6f, 0}, {-1.309f}, -0.35f);
const Pose kRifleAim = Aiming({1.2f, 0.7f, 2}, {0.5f, 0.7f, 4.8f}, {}, 0.6f);
const Pose kHipAim = Aiming({1.8f, 3.4f, 1.6f}, {0.9f, 3.1f, 4.2f}, {}, 0.5f);

// The character and the guards turn the tube by different angles for the shot.
Pose BazookaAim(bool playerCharacter) {
    // Half a turn points the tube to the rear; what is left is the small difference between the
    // two kinds of figure.
    const Angles tube = playerCharacter ? Angles{0.08f - kPi} : Angles{-0.045f - kPi, 0.1f};
    return Aiming({1.9f, 0, 1.8f}, {1.3f, 0.2f, 4.2f}, tube, 0.45f);
}

Clip Swing(Vec3 drawnBack, float backPitch, Vec3 struck, float struckPitch, float strikeTime) {
    const Pose back{.Chest = {-0.1f, 0.5f}, .Head = {0, -0.5f}, .RightWrist = drawnBack, .Item = {backPitch}};
    const Pose out{.Chest = {0.3f, -0.5f}, .Head = {-0.2f, 0.5f}, .RightWrist = struck, .Item = {struckPitch}};
    // For a strike at 0.41 the arm is drawn back at 0.246, out from 0.41 to 0.51, and at rest at
    // 1. The strike time must stay below 0.9 to keep the keys in order.
    return Keyed({{0, {}}, {0.6f * strikeTime, back}, {strikeTime, out}, {strikeTime + 0.1f, out}, {1, {}}});
}

Clip Throw() { return Swing({3.4f, -2.6f, -3}, -1.4f, {1.4f, -1.2f, 5.6f}, 0, 0.41f); }
Clip Stab() { return Swing({3, 3.6f, -1}, 0, {0.8f, 1.4f, 6}, 0, 0.45f); }
// Side 1 cuts from x = 3.5 to 0, side -1 from -1.5 to 2, so the two strokes cross in opposite
// directions.
Clip Cut(float side) { return Swing({1 + 2.5f * side, -3.5f, 1}, -1.9f, {1 - side, 2, 5.6f}, 0.15f, 0.5f); }

// --- Harm

Clip Flinch(Angles chest, float sink = 0) {
    // Standing hips are at -kHipHeight, so a positive `sink` lowers them, as for the hits to the
    // legs.
    const Pose struck{.Hips = {0, sink - kHipHeight, 0},
                      .Chest = chest,
                      .Head = {0.6f * chest.Pitch},
                      .LeftWrist = {-1, 3.4f, 2},
                      .RightWrist = {3.6f, 4.2f, 1.6f}};
    return Keyed({{0, {}}, {0.3f, struck}, {1, {}}});
}

// `way` is 1 for on the face and -1 for on the back; `yaw` swings the whole body round.
Pose Lying(float way, float yaw) {
    // `way` mirrors z before the yaw is applied, so one set of numbers serves both sides. Heights
    // stay untouched and the body remains level with the ground.
    const auto swung = [&](float x, float y, float z) { return Turned(Vec3{x, y, z * way}, kAxisY, yaw); };
    return {.Hips = swung(0, -1.3f, 4),
            .Pelvis = {way * kPi / 2, yaw},
            .Head = {0, 0.7f},
            .LeftAnkle = swung(-2.2f, -1.2f, -4.8f),
            .RightAnkle = swung(1.6f, -1.2f, -5),
            .LeftWrist = {-5.5f, -2.5f, 0.6f * way},
            .RightWrist = {5.5f, 3, 0.6f * way},
            .Item = {kPi / 2}};
}

Clip Fall(const Pose& from, float way, float yaw) {
    // A quarter of the way down the body folds at chest and head, instead of tipping over stiffly.
    Pose buckled = Blend(from, Lying(way, yaw), 0.25f);
    buckled.Chest = {0.35f * way};
    buckled.Head = {0.4f * way};
    return Keyed({{0.12f, from}, {0.32f, buckled}, {0.55f, Lying(way, yaw)}});
}

Clip Death(int state, const Pose& from) {
    switch (state) {
    case kDieHeadShotOdd: return Fall(from, -1, 0.5f);
    case kDieBehind: return Fall(from, 1, 0);
    case kDieUpperRight: return Fall(from, -1, 1);
    case kDieLowerRight: return Fall(from, 1, 0.8f);
    case kDieLowerLeft: return Fall(from, 1, -0.8f);
    default: return Fall(from, -1, 0);
    }
}

Pose Flail(float time) {
    Pose pose = Stride(kWalking, 2.5f * time);
    pose.LeftWrist = {-3.5f, -3 + 2 * Wave(2.5f * time), 1.5f};
    pose.RightWrist = {3.5f, -3 - 2 * Wave(2.5f * time), 1.5f};
    return pose;
}

// The fall starts from the very pose in which the flailing stops. Its own time runs from 0.1, just
// before its first key at 0.12, and reaches the last key, 0.55, at time 0.725.
Pose Burn(float time) { return time < 0.5f ? Flail(time) : Fall(Flail(0.5f), 1, 0.3f)(2 * time - 0.9f); }

Clip Choke() {
    const Pose gasping{
        .Chest = {0.3f}, .Head = {-0.4f}, .LeftWrist = {-0.7f, 0.2f, 1.6f}, .RightWrist = {0.7f, 0.2f, 1.6f}};
    return Keyed({{0, {}}, {0.1f, gasping}, {0.3f, Crouched(gasping)}, {0.5f, Lying(1, 0.4f)}});
}

// --- Passing the time

Clip Gesture(const Pose& pose) { return Keyed({{0, {}}, {0.3f, pose}, {0.7f, pose}, {1, {}}}); }

const Pose kCowering = Crouched(Pose{.Chest = {0.6f}, .LeftWrist = {-1.2f, -2, 2.4f}, .RightWrist = {1.2f, -2, 2.4f}});

Clip ComputerClip(int state) {
    if (IsBetween(state, kRaiseGun + kCrouchedWeapon, kCrouchedThrow - 1)) {
        return Crouched(ClipOfState(state - kCrouchedWeapon, false));
    }
    if (IsHitState(state - kCrouchedHit)) return Crouched(ClipOfState(state - kCrouchedHit, false));
    // The crouch goes into the starting pose only. Applied to the whole clip, it would plant the
    // feet and lower the hips of a body that is already lying down.
    if (IsDeathState(state - kCrouchedHit)) return Death(state - kCrouchedHit, Crouched(Pose{}));
    switch (state) {
    case kCrouchDown: return Keyed({{0, {}}, {1, Crouched(Pose{})}});
    case kCrouched: return Crouched(Breathe);
    case kCrouchedThrow: return Crouched(Throw());
    case kGesture: return Gesture({.Chest = {0, 0.3f}, .Head = {0, 0.8f}});
    case kGesture + 1: return Gesture({.Chest = {0, -0.3f}, .Head = {0, -0.8f}});
    case kGesture + 2: return Gesture({.Head = {-0.15f}, .LeftWrist = {-1.2f, -2.4f, 2.2f}});
    case kGesture + 3: return Gesture({.Head = {0.5f}, .LeftWrist = {-0.3f, 2.4f, 3}});
    case kGesture + 4: return Gesture({.Chest = {-0.2f}, .Head = {-0.4f}, .LeftWrist = {-5.5f, -3, -0.5f}});
    case kCower: return Gesture(kCowering);
    case kSkiShot:
        // The hips stay as in Ski(0) while chest and head twist round and the weapon turns by 3
        // radians, almost straight back.
        return Keyed({{0, Ski(0)},
                      {0.3f,
                       {.Hips = Ski(0).Hips,
                        .Chest = {0.2f, 1.2f},
                        .Head = {0, 1.2f},
                        .RightWrist = {2.5f, 0.5f, -5.5f},
                        .Item = {0, 3}}}});
    case kSwordStrike: return Cut(1);
    case kSwordStrikeBack: return Cut(-1);
    case kBurning: return Burn;
    case kRoll: return Roll;
    default: return {};
    }
}

} // namespace

// Deaths are sorted out first, then the states that both kinds of figure share.
Clip ClipOfState(int state, bool playerCharacter) {
    if (IsDeathState(state)) return Death(state, {});
    switch (state) {
    case kStand: return Breathe;
    case kStepRight: return Striding(kSideStepping);
    case kJump: return Jump();
    case kTurnLeft:
    case kWalk: return Striding(kWalking);
    case kRun: return Striding(kRunning);
    case kFloat:
    case kSwim: return Swim;
    case kSki: return [](float time) { return Ski(0.1f * Wave(time)); };
    case kSkiLeftStart: return Keyed({{0, Ski(0)}, {1, Ski(-1)}});
    case kSkiRightStart: return Keyed({{0, Ski(0)}, {1, Ski(1)}});
    case kRaiseGun: return Wielding(kPistolAim, 0.2f);
    case kRaiseRifle: return Wielding(kRifleAim, 0.1f);
    case kRaiseMachineGun: return Wielding(kHipAim, 0.03f);
    case kRaiseBazooka: return Wielding(BazookaAim(playerCharacter), 0.1f);
    case kRaiseFlameThrower:
    case kRaiseGasWeapon: return Wielding(kHipAim, 0.05f);
    case kStab: return Stab();
    case kThrow: return Throw();
    case kHitBehind: return Flinch({0.4f});
    case kHitFront: return Flinch({-0.35f});
    case kHitUpperRight: return Flinch({-0.2f, 0.6f});
    case kHitUpperLeft: return Flinch({-0.2f, -0.6f});
    case kHitLowerRight: return Flinch({0.35f, 0, 0.25f}, 1.2f);
    case kHitLowerLeft: return Flinch({0.35f, 0, -0.25f}, 1.2f);
    case kChoking: return Choke();
    }
    // A computer player gets here only with states not handled above; the detonator clip is for
    // the player's character alone.
    if (!playerCharacter) return ComputerClip(state);
    return state == kRaiseDetonator ? Wielding(Aiming({0.6f, 3.4f, 3}, {-0.2f, 2, 3.2f}, {}, 0), 0.05f) : Clip();
}

} // namespace sample
