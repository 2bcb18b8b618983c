/*
 * Applies one set of controls to a player, and first to the vehicle it rides. Aim and movement
 * creep toward their targets at the actor's own rate, and the fire button then passes through a
 * latch that spaces the shots.
 */
#include "game/session/player_input.h"

#include "game/session/players.h"

#include <algorithm>

// With a rate of 0.05 the step is 0.1, so 0.95 on its way to 1 ends at exactly 1.
void SmoothToward(float& field, float target, float rate) {
    const float step = 2 * rate;
    if (target > field) {
        field = std::min(field + step, target);
    } else if (target < field) {
        field = std::max(field - step, target);
    }
}

void UpdateTriggerLatch(Player& player) {
    if (!player.Buttons.Has(Button::Fire)) return;
    // With an interval of 10 and a shot at tick 100, fire is held back from 101 to 109 and passes
    // at 110. A second call within tick 100 still passes.
    if (gPacketCounter > player.LastShot && gPacketCounter - player.LastShot < player.FireInterval) {
        player.Buttons.Clear(Button::Fire);
    } else {
        player.LastShot = gPacketCounter;
    }
}

void SetPlayerInput(Player& player, ButtonFlags buttons, float pitch, float turn, float side, float forward) {
    // A vehicle does not hand its input on, so this goes one level deep.
    if (Player* vehicle = IsVehicle(player) ? nullptr : VehicleOf(player)) {
        SetPlayerInput(*vehicle, buttons, pitch, turn, side, forward);
    }

    if (buttons.Has(Button::DirectAim)) {
        player.Pitch = pitch;
        player.Turn = turn;
        // Only this call needs the bit, so it is not stored in the player's buttons.
        buttons.Clear(Button::DirectAim);
    } else {
        constexpr float kRedAimLimit = 0.3f;
        if (player.Type == ActorType::Red) {
            pitch = std::clamp(pitch, -kRedAimLimit, kRedAimLimit);
            turn = std::clamp(turn, -kRedAimLimit, kRedAimLimit);
        }
        SmoothToward(player.Pitch, pitch, player.ResponseRate);
        SmoothToward(player.Turn, turn, player.ResponseRate);
    }
    SmoothToward(player.Side, side, player.ResponseRate);
    SmoothToward(player.Forward, forward, player.ResponseRate);
    player.Buttons = buttons;
    UpdateTriggerLatch(player);
}
