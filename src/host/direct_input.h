// Keyboard, mouse and joysticks as devices that are set up step by step. Only the keyboard can be read.
#pragma once

#include "host/controls.h"

#include <atomic>
#include <memory>

namespace host {

enum class InputResult : uint32_t {
    Ok = 0,
    NotInitialized = 0x80070015,
    InputLost = 0x8007001E,
    InvalidParam = 0x80070057,
};

enum class InputKind { Keyboard, Mouse, Joystick };
enum class JoystickAxis { X, Y, Z, Rz };

// What the machine has and how it answers.
struct DeviceDescription {
    bool Present = true;
    InputResult Cooperation = InputResult::Ok;
};
struct InputDescription {
    bool Available = true;
    DeviceDescription Keyboard, Mouse;
};
extern InputDescription InputHardware;

class InputDevice {
public:
    InputDevice(InputKind kind, void* joystick) : Kind(kind), Joystick(joystick) {}
    ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    InputResult SetDataFormat(InputKind format);
    // Shares the device with other programs, also in the background.
    InputResult SetCooperativeLevel() const;
    InputResult SetRange(JoystickAxis axis, int minimum, int maximum) const;

    InputResult Acquire();
    // Takes in new events by itself. Leaves `keys` alone when it fails.
    InputResult GetDeviceState(KeySet& keys);

private:
    InputKind Kind;
    void* Joystick;
    bool HasFormat = false;
    std::atomic<bool> Acquired = false;
};

// Outlives its devices.
class DirectInput {
public:
    // None when there is no input to be had.
    static std::unique_ptr<DirectInput> Create();
    ~DirectInput();

    int AttachedJoysticks() const;
    // None when the machine has no such device. `number` tells joysticks apart.
    std::unique_ptr<InputDevice> CreateDevice(InputKind kind, int number = 0) const;

private:
    bool HasJoystickDriver = false;
};

} // namespace host
