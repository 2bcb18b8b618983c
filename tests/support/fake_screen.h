// A back end that only notes what the interface draws.
#pragma once

#include "platform/render/render_funcs.h"

#include <string>
#include <vector>

// A character of the large font, by its centre.
struct DrawnChar {
    char Code;
    int X, Y;
    float Brightness;
};

// Takes over the quad and texture slots for good, on a screen of that size.
void UseFakeScreen(int width = 640, int height = 480);
// Keeps the running back end, and notes the quads on their way to it.
void WatchRealScreen();

void ClearDrawn();
std::vector<Quad> DrawnQuads(const std::string& picture);
std::vector<DrawnChar> DrawnChars();
// A line for each row of the large font's characters, in the order of their drawing and without blanks at the ends.
std::string DrawnText();
