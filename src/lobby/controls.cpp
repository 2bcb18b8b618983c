/*
 * Turns a sample of keys and mouse into one input: aim comes from the motion since the last
 * sample, pace and buttons from what is held. When two inputs fall into one tick they are merged,
 * so that neither motion nor a short press is lost.
 */
#include "lobby/controls.h"

#include "host/keys.h"

#include <algorithm>

using host::InputSample;
using host::Key;

namespace {

// With this a person turns as far in a network game as the same motion turns it in single player.
constexpr float kAimPerPixel = kFullAim / 100.0f;
constexpr int kWalk = 3;

bool Held(const InputSample& sample, Key key) { return sample.Keys[static_cast<size_t>(key)]; }

// One, minus one, or zero when both keys or neither are held.
int Direction(const InputSample& sample, Key plus, Key minus) { return Held(sample, plus) - Held(sample, minus); }

int8_t ClampAim(int aim) { return static_cast<int8_t>(std::clamp(aim, -kFullAim, kFullAim)); }

// A hundred pixels in one sample reach the full aim; more are cut off there.
int8_t Aim(double pixels) { return ClampAim(ToInt(std::round(pixels * kAimPerPixel))); }

// An input has room for one code, so the lowest weapon digit wins, then Q, then R.
int KeyCode(const InputSample& sample) {
    for (int code = kKeyFirstWeapon; code <= kKeyLastWeapon; ++code) {
        // Relies on the digit keys following each other in the same order as the weapon codes.
        if (sample.Keys[static_cast<size_t>(Key::Digit1) + code - kKeyFirstWeapon]) return code;
    }
    if (Held(sample, Key::Q)) return kKeyNextWeapon;
    return Held(sample, Key::R) ? kKeyNextItem : 0;
}

ButtonFlags Buttons(const InputSample& sample) {
    ButtonFlags buttons = KeyCodeButtons(KeyCode(sample)) | Button::DirectAim;
    buttons.Assign(Button::Fire,
                   sample.LeftButton || Held(sample, Key::LeftControl) || Held(sample, Key::RightControl));
    buttons.Assign(Button::Use, sample.RightButton || Held(sample, Key::E));
    buttons.Assign(Button::Jump, Held(sample, Key::Space));
    return buttons;
}

} // namespace

PlayerInput ReadControls(const InputSample& sample) {
    const int pace = Held(sample, Key::LeftShift) || Held(sample, Key::RightShift) ? kWalk : kFullMove;
    return {.Pitch = Aim(sample.MouseY),
            .Turn = Aim(-static_cast<double>(sample.MouseX)),
            .Side = static_cast<int8_t>(Direction(sample, Key::A, Key::D) * pace),
            .Forward = static_cast<int8_t>(Direction(sample, Key::W, Key::S) * pace),
            .Buttons = Buttons(sample)};
}

// Aim is relative, so it adds up: turns of 20 and 15 give 35. Side and Forward are states, and the
// later one counts.
PlayerInput MergeInputs(const PlayerInput& earlier, const PlayerInput& later) {
    PlayerInput merged = later;
    merged.Pitch = ClampAim(earlier.Pitch + later.Pitch);
    merged.Turn = ClampAim(earlier.Turn + later.Turn);
    merged.Buttons.Set(earlier.Buttons & (Button::Fire | Button::Use | Button::Jump));
    // A code is a number in several bits. Setting 1 and 2 together would read as 3, so the earlier
    // one is used only where the later input has none.
    if (KeyCodeOf(later.Buttons) == 0) merged.Buttons.Set(earlier.Buttons & Button::KeyCode);
    return merged;
}
