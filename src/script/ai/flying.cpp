// The computer's pilot. Heights count upward from the aeroplane's shadow, while y grows downward.
#include "base/fatal.h"
#include "script/ai/aiming.h"
#include "script/ai/senses.h"
#include "script/ai/steering.h"
#include "world/physics.h"

#include <algorithm>

namespace {

constexpr float kLowestCourse = 100;
constexpr float kSafeHeight = 200;
constexpr float kLandingHeight = 50;

constexpr float kHighRudderShare = 0.8f;
constexpr float kLowBankShare = 0.1f;
constexpr float kLevellingStrength = 0.6f;

constexpr float kGunFacing = -0.995f;
constexpr float kFallFactor = 1.25f;
constexpr float kBombTolerance = 40;
constexpr Button kDropBomb = Button::Jump;

constexpr float kCruisingDrive = 0.8f;
constexpr float kIdleDrive = 0.1f;
constexpr float kTaxiSpeed = 2.5f;
constexpr float kEaseOff = -0.5f;

// Raises a course point that lies less than 100 above the ground. With the ground at y 500 and the
// point at 460, the height is 40, so y drops by 60 to 400. A point level with the ground or below
// it stays as it is.
void KeepCourseOffTheGround(AI& ai, float groundY) {
    const float height = groundY - ai.MoveTo.Y;
    if (height > 0 && height < kLowestCourse) ai.MoveTo.Y -= kLowestCourse - height;
}

// Close to the ground it turns with the rudder and hardly banks.
AIInput SteerToward(const Project& body, const Aim& course, float height) {
    const bool high = height >= kSafeHeight;
    // Right.R.Y is 0 when the wings are level, so the first term rolls the aeroplane back and the
    // spin about Dof damps that motion. A Right.R.Y of 0.5 without spin gives 0.3.
    const float levelling = kLevellingStrength * (body.Right.R.Y - Dot(body.AngularVelocity, body.Dof.R));
    // For a Turn of 0.5 and level wings, roll and rudder are 0.5 and 0.4 from a height of 200 up,
    // but 0.05 and 0.5 below it.
    const float roll = (high ? course.Turn : kLowBankShare * course.Turn) + levelling;
    const float rudder = high ? kHighRudderShare * course.Turn : course.Turn;
    return {.Pitch = course.Vertical, .Turn = std::clamp(roll, -1.0f, 1.0f), .Side = std::clamp(rudder, -1.0f, 1.0f)};
}

ButtonFlags ChooseWeapon(AI& ai, float height) {
    const Player* target = ai.Player->LookFor;
    if (!target) return {};
    const Aim aim = AimAtPoint(BodyOf(ai), PositionOf(ai), ai.AimPoint);
    if (IsAeroplane(*target) && ai.Mode.Has(AIMode::Attack)) {
        const bool fires = AIHasClearShot(ai) && aim.Facing < kGunFacing && ai.FireToggle && TargetInViewRange(ai);
        return fires ? Button::Fire : ButtonFlags();
    }
    // A height below 0 would put a negative number under the root.
    if (!ai.Bombing || height < 0) return {};
    // The way covered while the bomb falls, at the present speed. Four times the height doubles
    // it.
    const float fallDistance = Length(BodyOf(ai).Velocity) * Sqrt(height * kFallFactor / kGravity);
    // The tolerance works both ways: a distance of 600 allows a drop from just over 560 to just
    // under 640 from the aim point, provided that it lies ahead.
    return std::fabs(fallDistance - aim.Distance) < kBombTolerance && aim.Facing < 0 ? kDropBomb : ButtonFlags();
}

// Full power, except above the next route point: there it cruises, comes down or brakes on the ground.
float Throttle(const AI& ai, float height, float rudder) {
    if (ai.Mode.Has(AIMode::Guard)) return 0;
    const Project& body = BodyOf(ai);
    // As y grows downward, this holds when the aeroplane is below the route point by at least its
    // radius: with the point at y 300 and a radius of 20, from y 320 on.
    if (PositionOf(ai).Y - body.Radius >= ai.RoutePoint(1).Y) return 1;
    // Switching between full power and easing off keeps Drive around 0.8.
    if (height >= kSafeHeight) return body.Drive > kCruisingDrive ? kEaseOff : 1;
    if (height >= kLandingHeight) return ai.RoutePoint(1).Y > ai.RoutePoint(0).Y ? -1 : 1;
    // Harder rudder lowers the speed allowed on the ground: 2.5 when straight, 1.5 at full rudder.
    return Length(body.Velocity) > kTaxiSpeed - std::fabs(rudder) && body.Drive > kIdleDrive ? -1 : 1;
}

} // namespace

void SetAIPlane(AI& ai) {
    if (PlayerIsDead(ai.Player)) FatalError("Player dead in SetAIPlane()");
    const Project& body = BodyOf(ai);
    if (!body.Shadow) FatalError("No shadow for plane.");
    const Vec3 position = PositionOf(ai);
    const float groundY = body.Shadow->Position.R.Y;
    const float height = groundY - position.Y;

    // Must come before the aim is taken, since it may move the point that is steered for.
    KeepCourseOffTheGround(ai, groundY);
    AIInput input = SteerToward(body, AimAtPoint(body, position, ai.MoveTo), height);
    input.Buttons = ChooseWeapon(ai, height);
    // Takes the rudder from the finished input, already clamped, so the taxi speed is lowered by 1
    // at most.
    input.Forward = Throttle(ai, height, input.Side);
    HandOver(ai, input);
}
