/*
 * Steps a device through format, acquiring and reading, with InputHardware deciding how keyboard
 * and mouse answer. GetDeviceState works only for a keyboard that has been given its format and
 * acquired; the keys come from PollKeys.
 */
#include "host/direct_input.h"

#include "host/clock.h"

#include <SDL.h>

namespace host {

InputDescription InputHardware;

// Not for joysticks, which would get the mouse's answer; callers deal with them first.
static const DeviceDescription& DescriptionOf(InputKind kind) {
    return kind == InputKind::Keyboard ? InputHardware.Keyboard : InputHardware.Mouse;
}

InputDevice::~InputDevice() {
    if (Joystick) SDL_JoystickClose(static_cast<SDL_Joystick*>(Joystick));
}

InputResult InputDevice::SetDataFormat(InputKind format) {
    HasFormat = format == Kind;
    return HasFormat ? InputResult::Ok : InputResult::InvalidParam;
}

InputResult InputDevice::SetCooperativeLevel() const {
    return Joystick ? InputResult::Ok : DescriptionOf(Kind).Cooperation;
}

InputResult InputDevice::SetRange(JoystickAxis axis, int minimum, int maximum) const {
    // Rz has the value 3, so it needs a joystick with at least 4 axes.
    const bool exists = Joystick && static_cast<int>(axis) < SDL_JoystickNumAxes(static_cast<SDL_Joystick*>(Joystick));
    return exists && minimum < maximum ? InputResult::Ok : InputResult::InvalidParam;
}

InputResult InputDevice::Acquire() {
    Acquired = HasFormat;
    return Acquired ? InputResult::Ok : InputResult::InvalidParam;
}

InputResult InputDevice::GetDeviceState(KeySet& keys) {
    if (Kind != InputKind::Keyboard) return InputResult::InvalidParam;
    // The loss lasts: once the keyboard is back, Acquire has to be called again.
    if (!InputHardware.Keyboard.Present) Acquired = false;
    if (!Acquired) return InputResult::InputLost;

    const KeySet down = PollKeys();
    static thread_local PollBrake brake;
    // Equal sets mean nothing new, provided the caller passes in the set it got from its last
    // poll.
    down == keys ? brake.Idle() : brake.Reset();
    keys = down;
    return InputResult::Ok;
}

std::unique_ptr<DirectInput> DirectInput::Create() {
    if (!InputHardware.Available) return nullptr;
    auto input = std::make_unique<DirectInput>();
    input->HasJoystickDriver = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    // Nobody reads a joystick, so looking for events need not either.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    return input;
}

DirectInput::~DirectInput() {
    if (HasJoystickDriver) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

int DirectInput::AttachedJoysticks() const { return HasJoystickDriver ? SDL_NumJoysticks() : 0; }

std::unique_ptr<InputDevice> DirectInput::CreateDevice(InputKind kind, int number) const {
    SDL_Joystick* joystick = kind == InputKind::Joystick ? SDL_JoystickOpen(number) : nullptr;
    const bool present = kind == InputKind::Joystick ? joystick != nullptr : DescriptionOf(kind).Present;
    // The device owns the opened joystick and closes it in its destructor, which has to run before
    // DirectInput shuts the joystick driver down.
    return present ? std::make_unique<InputDevice>(kind, joystick) : nullptr;
}

} // namespace host
