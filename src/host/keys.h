// Keys by their place on the keyboard: the scan codes of DirectInput.
#pragma once

#include <cstdint>

namespace host {

// clang-format off
enum class Key : uint8_t {
    None, Escape,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Backspace = 14, Tab,
    Q, W, E, R,
    Enter = 28, LeftControl, A, S, D,
    Grave = 41, LeftShift,
    RightShift = 54,
    Space = 57,
    F1 = 59, F2, F3, F4,
    F9 = 67, F10,
    F12 = 88,
    RightControl = 157,
    Home = 199, Up, PageUp,
    Left = 203,
    Right = 205,
    End = 207, Down, PageDown, Insert, Delete,
};
// clang-format on

constexpr int kKeyCodes = 256;

enum class MouseButton { Left, Right };

} // namespace host
