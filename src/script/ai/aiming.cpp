/*
 * Works out where a weapon should point. ComputeAimPoint predicts where the target will be when a
 * shot arrives and stores that point in the AI; AimAtPoint expresses a point relative to a
 * project's own axes.
 */
#include "script/ai/aiming.h"

#include "base/random.h"
#include "world/physics.h"

#include <algorithm>

namespace {

// Also serves as a bit mask, so it must stay one less than a power of two.
constexpr int kErrorSteps = 127;
constexpr int kLeadSteps = 3;

// The error only adds: with a spread of 0.1 the result lies between 1 and 1.1 times the speed.
float WithError(float speed, float spread) { return speed * (1 + (Rand() & kErrorSteps) * spread / kErrorSteps); }

// Where the target will be when a shot has flown as far as the aim point is now.
void LeadAimPointStep(AI& ai, Vec3 velocity, Vec3 base) {
    ai.AimPoint = base + velocity * (Distance(PositionOf(ai), ai.AimPoint) / ai.ShotSpeed);
}

} // namespace

Aim AimAtPoint(const Project& project, Vec3 origin, Vec3 point) {
    const float distance = Distance(origin, point);
    // Without a distance there is no direction, and the division below would be by zero.
    if (distance == 0) return {};
    const Vec3 back = (origin - point) / distance;
    const Vec3 forward = project.Dof.R;
    const float sideways = std::fabs(Dot(back, project.Right.R));
    const float turn = back.X * forward.Z - forward.X * back.Z >= 0 ? sideways : -sideways;
    return {
        .Vertical = -std::clamp(Dot(back, project.Up.R), -1.0f, 1.0f),
        .Turn = sideways == 0 ? 1 : turn,
        .Distance = distance,
        .Facing = Dot(back, forward),
    };
}

void ComputeAimPoint(AI& ai, Vec3 offset, const Project& target, float gravityFactor) {
    const Vec3 base = WorldPositionOf(target);
    ai.AimPoint = base;
    if (ai.ShotSpeed > 0) {
        // Half of gravity times the flight time, kept as a speed because LeadAimPointStep
        // multiplies by the time again. At a distance of 1000 and a shot speed of 500 the time is
        // 2, the drop equals gravity, and the fall is twice that.
        const float drop = Distance(base, PositionOf(ai)) * kGravity * 0.5f / ai.ShotSpeed;
        const Vec3 motion = target.Velocity;
        Vec3 velocity{WithError(motion.X, ai.AimSpread), WithError(motion.Y, ai.AimSpread),
                      WithError(motion.Z, ai.AimSpread)};
        velocity.Y -= gravityFactor * drop;
        // Each step takes the flight time to the previous estimate, starting from the target's
        // present place.
        for (int step = 0; step < kLeadSteps; ++step) LeadAimPointStep(ai, velocity, base);
        // A shot that all but stands still never gets there.
        if (!std::isfinite(LengthSq(ai.AimPoint))) ai.AimPoint = base;
    }
    ai.AimPoint -= offset;
}
