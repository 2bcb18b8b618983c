/*
 * Sets up the DirectInput devices and answers questions about keys from a snapshot. InitInput
 * creates the devices, ReadKeyboard fills the calling thread's KeyState, and KeyDown looks there
 * without touching the device. A thread must therefore call ReadKeyboard itself before its KeyDown
 * means anything.
 */
#include "platform/media/keyboard.h"

#include "host/direct_input.h"
#include "platform/render/error_texts.h"
#include "platform/shell/main_window.h"

#include <cstdio>

namespace {

using host::InputKind;
using host::InputResult;
using Device = std::unique_ptr<host::InputDevice>;

std::unique_ptr<host::DirectInput> Input;
// The mouse reaches the game through the window's messages, and the joystick not at all.
Device Keyboard, Mouse, Joystick;
// The ticks behind a network game's menu poll too, and keep a snapshot of their own.
thread_local host::KeySet KeyState;

// Null on any failure. The unique_ptr then releases a device that was created but could not be
// configured.
Device SetUpMouse() {
    Device mouse = Input->CreateDevice(InputKind::Mouse);
    if (!mouse || mouse->SetDataFormat(InputKind::Mouse) != InputResult::Ok) return nullptr;
    const InputResult result = mouse->SetCooperativeLevel();
    if (result == InputResult::Ok) return mouse;

    if (result == InputResult::InvalidParam) std::printf("DIERR_INVALIDPARAM\n");
    if (result == InputResult::NotInitialized) std::printf("DIERR_NOTINITIALIZED\n");
    std::printf("%sFail set cooplevel\n", GetComErrorText(static_cast<uint32_t>(result)).c_str());
    return nullptr;
}

Device SetUpKeyboard() {
    const auto fail = [](const char* step) {
        std::printf("DirectInput: keyboard %s failed!\n", step);
        return nullptr;
    };
    Device keyboard = Input->CreateDevice(InputKind::Keyboard);
    if (!keyboard) return fail("createddevice");
    // DirectInput wants the data format and the cooperative level set before a device is acquired.
    if (keyboard->SetDataFormat(InputKind::Keyboard) != InputResult::Ok) return fail("setdataformat");
    if (keyboard->SetCooperativeLevel() != InputResult::Ok) return fail("setcooperativelevel");
    keyboard->Acquire();
    return keyboard;
}

// A joystick needs its first two axes; the other two are welcome.
bool SetUpJoystick(host::InputDevice& joystick) {
    const auto setRange = [&](host::JoystickAxis axis) {
        constexpr int kReach = 1000;
        // The axis then reports -1000 to 1000, with 0 in the middle.
        return joystick.SetRange(axis, -kReach, kReach) == InputResult::Ok;
    };
    using enum host::JoystickAxis;
    if (joystick.SetDataFormat(InputKind::Joystick) != InputResult::Ok) return false;
    if (joystick.SetCooperativeLevel() != InputResult::Ok || !setRange(X) || !setRange(Y)) return false;
    setRange(Z);
    setRange(Rz);
    joystick.Acquire();
    return true;
}

// The first joystick that can be configured wins. One that cannot is released before the next is
// tried.
Device FindJoystick() {
    for (int number = 0; number < Input->AttachedJoysticks(); ++number) {
        Device joystick = Input->CreateDevice(InputKind::Joystick, number);
        if (joystick && SetUpJoystick(*joystick)) return joystick;
    }
    return nullptr;
}

} // namespace

// Only a missing DirectInput or keyboard makes this fail; mouse and joystick may stay null. After
// a keyboard failure Input and perhaps Mouse are still held, until ReleaseInput.
bool InitInput() {
    Input = host::DirectInput::Create();
    if (!Input) return false;
    Mouse = SetUpMouse();
    if (!Mouse) std::printf("lobby:Mouse not installed!\n");
    Keyboard = SetUpKeyboard();
    if (!Keyboard) return false;
    Joystick = FindJoystick();
    if (!Joystick) std::printf("lobby:Joystick not installed!\n");
    return true;
}

void ReleaseInput() {
    // The devices go before the DirectInput object that created them.
    for (Device* device : {&Mouse, &Joystick, &Keyboard}) device->reset();
    Input.reset();
}

void ReadKeyboard() {
    if (!Keyboard || !AppActive) return;
    // Losing the device costs this round's reading: it is acquired again here, and the next call
    // reads it.
    if (Keyboard->GetDeviceState(KeyState) == InputResult::InputLost) Keyboard->Acquire();
}

// ReadKeyboard stops updating while the application is inactive, so without the AppActive test a
// key held at that moment would seem to stay down.
bool KeyDown(Key key) { return Keyboard && AppActive && KeyState[static_cast<size_t>(key)]; }

void ReadKeysAndPump() {
    ReadKeyboard();
    PumpMessages();
}

// The keys are read before the first test, so an old snapshot cannot end the wait early. Pumping
// lets AppActive change, and the wait also ends when the application becomes inactive.
void WaitForRelease(Key key) {
    do {
        ReadKeysAndPump();
    } while (KeyDown(key));
}
