#include "actors/persons/red_look.h"

#include "actors/persons/bodies.h"
#include "actors/persons/red.h"
#include "actors/persons/red_gear.h"
#include "actors/weapons/hand_weapons.h"
#include "game/flow/menu_state.h"
#include "game/session/session.h"
#include "platform/shell/main_window.h"
#include "world/screen.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSixtiethsPerTick = 1.6483517f;

// In mouse counts, to the right and upward.
struct Glance {
    float X, Y;
    float Sixtieths; // of a second, that it took
};

// Every machine comes to the same result, whatever its clock and its screen.
Glance GlanceFromInput(const Player& player) { return {-100 * player.Turn, -100 * player.Pitch, kSixtiethsPerTick}; }

// Alone, the mouse is read without the detour through the lobby. Its counts add up by themselves over a slow frame,
// so no more than a tick's time is put on top: the same counts give the same turn at any frame rate and after any
// gap. The ticks that do not look let the counts go (RestLook).
Glance GlanceFromMouse() {
    static double lastTime = GetTime();
    const double now = GetTime();
    const float sixtieths = std::min(static_cast<float>((now - lastTime) * 60), kSixtiethsPerTick);
    lastTime = now;

    PumpMessages();
    const auto upward = static_cast<float>(InvertMouseY ? MouseDeltaY : -MouseDeltaY);
    const Glance glance{static_cast<float>(MouseDeltaX), upward / AspectFactor, sixtieths};
    RecenterCursor();
    return glance;
}

bool IsZoomed(const Player& player) {
    return !IsOnSkis(player) && player.WeaponState == WeaponState::Engaged &&
           WeaponKindOf(PartOf(player, kRedWeapon)) == WeaponKind::SniperRifle;
}

bool CanTilt(const Project& holder, float angle) {
    constexpr float kSteepest = 0.9f;
    const float slope = holder.Dof.R.Y;
    if (angle < 0 ? slope < -kSteepest : slope > kSteepest) return false;
    // A step over the vertical would leave the view upside down.
    return std::fabs(angle) <= kPi / 2 && std::fabs(Asin(slope) + angle) < kPi / 2;
}

} // namespace

void RestLook() {
    if (!RespawnMode) RecenterCursor();
}

void LookAround(Player& player) {
    constexpr float kCountsPerRadian = 600;
    const Glance glance = RespawnMode ? GlanceFromInput(player) : GlanceFromMouse();
    const float factor = glance.Sixtieths * (IsZoomed(player) ? 0.1f : 1);
    player.Turn = -glance.X / kCountsPerRadian * factor;
    player.Pitch = -glance.Y / kCountsPerRadian * factor;

    Project& holder = PartOf(player, kRedHolder);
    if (!CanTilt(holder, player.Pitch)) player.Pitch = 0;
    RotateProject(holder, holder.Right.R, player.Pitch);
    TurnAboutUp(BodyOf(player), player.Turn);
}
