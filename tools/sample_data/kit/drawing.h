// Flat drawings with smooth edges, and lettering, for icons and other pictures that are looked at closely.
#pragma once

#include "host/typeface.h"
#include "sample_data/kit/picture.h"

#include <functional>
#include <string_view>

namespace sample {

struct Point {
    float X = 0, Y = 0;
};

// A patch of one colour.
struct Patch {
    Pixel Ink;
    Point Low, High; // bounds
    std::function<bool(Point)> Covers;
};

Patch Oblong(Pixel ink, float left, float top, float right, float bottom, float cornerRadius = 0);
Patch Oval(Pixel ink, Point centre, float radiusX, float radiusY);
inline Patch Disc(Pixel ink, Point centre, float radius) { return Oval(ink, centre, radius, radius); }
Patch Hoop(Pixel ink, Point centre, float radius, float width);
// With round ends.
Patch Stroke(Pixel ink, Point from, Point to, float width);
Patch Outline(Pixel ink, std::vector<Point> corners);

// Back to front.
using Drawing = std::vector<Patch>;

// All of these lay their ink over what the picture has.
void Blend(Pixel& under, Pixel ink, float coverage = 1);
void Draw(Picture& picture, const Drawing& drawing, Point origin = {}, float scale = 1);
void Overlay(Picture& picture, const Picture& patch, int left, int top);

// A dark rim of one pixel around whatever is opaque, which sets it off from any background.
Picture Rimmed(const Picture& picture);
// A part of an opaque picture as a square of any size. Beyond its edges the picture goes on unchanged.
Picture Resampled(const Picture& picture, Point low, Point high, int size);

struct Lettering {
    int Size = 12; // pixels to the em
    Pixel Ink{kWhite};
    int Spacing = 0; // extra pixels between letters
    host::FontStyle Style = host::FontStyle::Bold;
};

// Texts are in Latin-1.
void Letter(Picture& picture, std::string_view text, int x, int baseline, const Lettering& lettering);
void LetterCentred(Picture& picture, std::string_view text, int x, int baseline, const Lettering& lettering);

} // namespace sample
