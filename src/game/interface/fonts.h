// The interface's bitmap fonts: the large one, the small one, and the digits of the panels.
#pragma once

#include "game/interface/drawing.h"

#include <string_view>

// The large font's character cell, in layout units.
constexpr int kCharWidth = 8;
constexpr int kCharHeight = 14;

// The large font scales with the screen. The position is that of the (first) character's centre.
void DrawFontChar(char character, int x, int y, Tint colour);
void DrawFontString(std::string_view text, int x, int y, Tint colour);

// The small font has letters, digits and a little punctuation, and the same size on every screen.
struct SmallFontStyle {
    Tint Colour;
    float Depth = 0; // counts only while quad depth is on
};
void DisplayString(std::string_view text, int x, int y, SmallFontStyle style = {});
void DisplayStringCentred(std::string_view text, int x, int y, SmallFontStyle style = {});

// Up to three digits are centred in a field that starts at x.
void DrawNumber(int x, int y, int value, Tint colour);
