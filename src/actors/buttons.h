// The buttons byte of an actor's controls.
#pragma once

#include "base/flags.h"

#include <cstdint>

enum class Button : uint8_t {
    Fire = 0x01,
    Use = 0x02,
    Jump = 0x04,
    Throw = 0x10,     // what a computer-driven person means by this bit of the key code
    KeyCode = 0x78,   // four bits: see KeyCodeOf
    DirectAim = 0x80, // the first two axes are taken at once
};
template <>
inline constexpr bool kIsFlagEnum<Button> = true;
using ButtonFlags = Flags<Button>;

constexpr int kKeyCodeShift = 3;
constexpr int kKeyNextWeapon = 1;
constexpr int kKeyFirstWeapon = 2;
constexpr int kKeyLastWeapon = 11;
constexpr int kKeyNextItem = 12;
constexpr int KeyCodeOf(ButtonFlags buttons) { return (buttons & Button::KeyCode).Raw() >> kKeyCodeShift; }
constexpr ButtonFlags KeyCodeButtons(int code) {
    return ButtonFlags::FromRaw(static_cast<uint8_t>(code << kKeyCodeShift));
}
