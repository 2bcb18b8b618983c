/*
 * Turns shapes into patches, each an ink, a bounding box and a test that tells whether a point is
 * covered, and paints them into pictures with smooth edges. Draw walks the pixels within a patch's
 * bounds, has Coverage sample the test, and hands the result to Blend, through which overlays,
 * rims and letters pass too. Shapes live in the drawing's own units, and only Draw converts
 * between these and pixels. The lettering functions share a cache of typefaces.
 */
#include "sample_data/kit/drawing.h"

#include "base/math.h"

#include <algorithm>
#include <map>

namespace sample {
namespace {

constexpr int kSamplesEachWay = 4;

float DistanceSq(Point a, Point b) { return Square(a.X - b.X) + Square(a.Y - b.Y); }

// `corner` is the pixel's low corner and `pixelSize` its side, both in the drawing's units, so the
// test never needs to know the scale.
float Coverage(const Patch& patch, Point corner, float pixelSize) {
    int covered = 0;
    for (int sample = 0; sample < kSamplesEachWay * kSamplesEachWay; ++sample) {
        // Points lie in the middle of a 4 by 4 grid's cells: sample 6 gives x 2.5 and y 1.5, which
        // is 0.625 and 0.375 of a pixel from the corner.
        const float x = sample % kSamplesEachWay + 0.5f, y = sample / kSamplesEachWay + 0.5f;
        covered +=
            patch.Covers({corner.X + x * pixelSize / kSamplesEachWay, corner.Y + y * pixelSize / kSamplesEachWay});
    }
    return covered / Square(kSamplesEachWay);
}

const host::Typeface& FaceOf(const Lettering& lettering) {
    // A face is made only when its style and size are first asked for. References into a map stay
    // valid as it grows, so callers may hold on to the result.
    static std::map<std::pair<host::FontStyle, int>, host::Typeface> faces;
    return faces.try_emplace({lettering.Style, lettering.Size}, lettering.Style, lettering.Size).first->second;
}

} // namespace

Patch Oblong(Pixel ink, float left, float top, float right, float bottom, float cornerRadius) {
    return {ink, {left, top}, {right, bottom}, [=](Point p) {
                // The nearest point of the rectangle that remains after shrinking each side by the
                // radius. From 0 to 10 with radius 2, the point (1, 1) is nearest to (2, 2) at a
                // squared distance of 2, within 4; (0, 0) is at 8 and falls outside the rounding.
                // With radius 0 this is a plain rectangle test.
                const Point nearest{std::min(std::max(p.X, left + cornerRadius), right - cornerRadius),
                                    std::min(std::max(p.Y, top + cornerRadius), bottom - cornerRadius)};
                return DistanceSq(p, nearest) <= Square(cornerRadius);
            }};
}

Patch Oval(Pixel ink, Point centre, float radiusX, float radiusY) {
    return {ink, {centre.X - radiusX, centre.Y - radiusY}, {centre.X + radiusX, centre.Y + radiusY}, [=](Point p) {
                return Square((p.X - centre.X) / radiusX) + Square((p.Y - centre.Y) / radiusY) <= 1;
            }};
}

Patch Hoop(Pixel ink, Point centre, float radius, float width) {
    Patch hoop = Disc(ink, centre, radius + width / 2);
    // Only the test is replaced. The bounds stay those of the disc, which already reaches the
    // ring's outer edge.
    hoop.Covers = [=](Point p) { return std::fabs(Sqrt(DistanceSq(p, centre)) - radius) <= width / 2; };
    return hoop;
}

Patch Stroke(Pixel ink, Point from, Point to, float width) {
    const float radius = width / 2;
    const Point along{to.X - from.X, to.Y - from.Y};
    return {ink,
            {std::min(from.X, to.X) - radius, std::min(from.Y, to.Y) - radius},
            {std::max(from.X, to.X) + radius, std::max(from.Y, to.Y) + radius},
            [=](Point p) {
                // How far along the stroke the point's projection falls. From (0, 0) to (10, 0),
                // the point (12, 1) gives 1.2, which is cut to 1, so its distance is measured from
                // the end; this rounds the ends.
                const float share = ((p.X - from.X) * along.X + (p.Y - from.Y) * along.Y) / DistanceSq(from, to);
                const float t = std::clamp(share, 0.0f, 1.0f);
                return DistanceSq(p, {from.X + along.X * t, from.Y + along.Y * t}) <= Square(radius);
            }};
}

// Needs at least one corner, as the bounds and the closing edge are read from the list. The test
// keeps its own copy of the corners.
Patch Outline(Pixel ink, std::vector<Point> corners) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::X);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::Y);
    return {ink, {left.X, top.Y}, {right.X, bottom.Y}, [corners](Point p) {
                // Even-odd rule: each edge crossed to the right of the point flips the answer. In
                // a square from 0 to 4, the point (1, 1) has only the edge at x = 4 to its right,
                // so one flip leaves it inside.
                bool inside = false;
                Point from = corners.back();
                for (const Point to : corners) {
                    // Counting a corner at exactly p.Y as not below it makes two edges that meet
                    // there count consistently. It also passes over level edges, for which the
                    // division would be by zero.
                    const bool crosses = (from.Y > p.Y) != (to.Y > p.Y);
                    if (crosses && p.X < from.X + (to.X - from.X) * (p.Y - from.Y) / (to.Y - from.Y)) inside = !inside;
                    from = to;
                }
                return inside;
            }};
}

void Blend(Pixel& under, Pixel ink, float coverage) {
    const float added = ink.Alpha / 255.0f * coverage;
    // Besides saving work, this keeps the division below from being zero by zero when the pixel
    // underneath is transparent too.
    if (added <= 0) return;
    // The colour is weighted by the ink's part of the total opacity. Opaque ink at coverage 0.5
    // over an opaque pixel mixes half and half; over a transparent one the share is 1, so the
    // hidden colour does not show through.
    const float alpha = added + under.Alpha / 255.0f * (1 - added);
    under = {Mix(under.Colour, ink.Colour, added / alpha), ToInt<uint8_t>(alpha * 255 + 0.5f)};
}

void Draw(Picture& picture, const Drawing& drawing, Point origin, float scale) {
    for (const Patch& patch : drawing) {
        for (int y = ToInt(origin.Y + patch.Low.Y * scale); y < origin.Y + patch.High.Y * scale; ++y) {
            for (int x = ToInt(origin.X + patch.Low.X * scale); x < origin.X + patch.High.X * scale; ++x) {
                if (!picture.Contains(x, y)) continue;
                // Back from pixels to drawing units: with origin 10 and scale 2, pixel 14 starts
                // at 2 and is 0.5 wide.
                const Point corner{(x - origin.X) / scale, (y - origin.Y) / scale};
                Blend(picture.At(x, y), patch.Ink, Coverage(patch, corner, 1 / scale));
            }
        }
    }
}

void Overlay(Picture& picture, const Picture& patch, int left, int top) {
    for (int y = 0; y < patch.Height; ++y) {
        for (int x = 0; x < patch.Width; ++x) {
            if (picture.Contains(left + x, top + y)) Blend(picture.At(left + x, top + y), patch.At(x, y));
        }
    }
}

Picture Rimmed(const Picture& picture) {
    constexpr Rgb kRim{12, 12, 12}; // black would be keyed out
    constexpr float kRimOpacity = 0.8f;
    Picture rimmed(picture.Width, picture.Height, {{}, 0});
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            // The strongest alpha of the four direct neighbours, read from the source so that the
            // rim cannot grow from itself. Next to an opaque pixel it is 255, which the opacity
            // brings to about 204.
            uint8_t nearby = 0;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                if (picture.Contains(x + dx, y + dy)) nearby = std::max(nearby, picture.At(x + dx, y + dy).Alpha);
            }
            Blend(rimmed.At(x, y), {kRim, nearby}, kRimOpacity);
        }
    }
    // The rim also lies beneath the shape, so the original has to go on top last.
    Overlay(rimmed, picture, 0, 0);
    return rimmed;
}

Picture Resampled(const Picture& picture, Point low, Point high, int size) {
    const auto at = [&](int x, int y) {
        return picture.At(std::clamp(x, 0, picture.Width - 1), std::clamp(y, 0, picture.Height - 1)).Colour;
    };
    return PaintPicture(size, size, [&](float u, float v) {
        // Pixel centres lie at halves, so position 3.5 must become 3.0 to give pixel 3 unmixed.
        const float x = std::lerp(low.X, high.X, u) - 0.5f, y = std::lerp(low.Y, high.Y, v) - 0.5f;
        // Rounding down rather than towards zero puts -0.5 at -1, which keeps the mixing weights
        // between 0 and 1.
        const int left = ToInt(std::floor(x)), top = ToInt(std::floor(y));
        return Mix(Mix(at(left, top), at(left + 1, top), x - left),
                   Mix(at(left, top + 1), at(left + 1, top + 1), x - left), y - top);
    });
}

void Letter(Picture& picture, std::string_view text, int x, int baseline, const Lettering& lettering) {
    const host::Typeface& face = FaceOf(lettering);
    for (const char& letter : text) {
        face.Draw({&letter, 1}, x, baseline, [&](int atX, int atY, float coverage) {
            if (picture.Contains(atX, atY)) Blend(picture.At(atX, atY), lettering.Ink, coverage);
        });
        x += face.Width({&letter, 1}) + lettering.Spacing;
    }
}

void LetterCentred(Picture& picture, std::string_view text, int x, int baseline, const Lettering& lettering) {
    // Spacing counts only between letters: three letters 30 wide with spacing 2 take 34, so the
    // text starts 17 left of x.
    const int width = FaceOf(lettering).Width(text) + lettering.Spacing * (static_cast<int>(text.size()) - 1);
    Letter(picture, text, x - width / 2, baseline, lettering);
}

} // namespace sample
