// Title cards over a drifting landscape, and the font of their subtitles.
#include "host/typeface.h"
#include "platform/media/cut_scene_font.h"
#include "platform/media/subtitles.h"
#include "platform/render/tga.h"
#include "sample_data/media/media.h"
#include "sample_data/media/music.h"
#include "sample_data/media/smacker_writer.h"

#include <algorithm>

namespace sample {
namespace {

using host::IndexedPicture;

// Both sides must stay multiples of 4 for EncodeSmacker.
constexpr int kWidth = 640, kHeight = 288;
constexpr int kFrames = 24, kFrameMilliseconds = 80, kFadeFrames = 5;

// The palette. The first ten entries are the system's.
constexpr int kFirstSky = 16, kSkyBands = kHeight / 8;
// The sky takes entries 16 to 51, the ridges 52 to 54, the sun 55 and the ink 56. Painting and
// SetPalette share these numbers.
constexpr int kFirstRidge = kFirstSky + kSkyBands, kRidges = 3;
constexpr int kSun = kFirstRidge + kRidges, kInk = kSun + 1;

struct Film {
    const char* Name;
    const char* Title;
    const char* Line;
    Rgb Zenith, Horizon;
};

constexpr Rgb kNight{8, 10, 36}, kDusk{60, 50, 110}, kDawn{235, 140, 70}, kDay{50, 100, 180}, kHaze{190, 205, 215};

// The order sets each film's tune, as AddFilms counts its seed up along the list. A hex escape
// swallows any hex digits after it, so a letter from a to f must not follow one directly.
constexpr Film kFilms[] = {
    {"logga", "Sample Pictures", "presents", kNight, kDusk},
    {"intro", "VARNOK", "Twelve missions by land, sea and air", kNight, kDawn},
    {"m1c2", "The first morning", "It begins on foot", kDay, kHaze},
    {"m1c4", "Onward", "The road is open", kDusk, kDawn},
    {"m1c4sp", "Adelante", "El camino est\xe1 abierto", kDusk, kDawn},
    {"m1c4it", "Avanti", "La strada \xe8 aperta", kDusk, kDawn},
    {"m1c4fr", "En avant", "La route est libre", kDusk, kDawn},
    {"m1c4ty", "Vorw\xe4rts", "Der Weg ist frei", kDusk, kDawn},
    {"credits", "VARNOK", "Thank you for playing", kDay, kDawn},
};

// Writes palette indexes only and knows nothing of a film, so one set of landscapes serves them
// all.
void PaintLandscape(IndexedPicture& picture, int frame) {
    constexpr int kSunX = 500, kSunY = 170, kSunRadius = 30;
    for (int x = 0; x < kWidth; ++x) {
        // Nearer ridges are lower and pass faster.
        std::array<int, kRidges> crests;
        for (int ridge = 0; ridge < kRidges; ++ridge) {
            // The farthest ridge moves one pixel a frame and the nearest three. The shift of 2 a
            // ridge keeps their outlines from matching.
            const float along = static_cast<float>(x + frame * (ridge + 1)) / 90 + 2.0f * ridge;
            crests[ridge] = 190 + 32 * ridge + ToInt(14 * Sin(along) + 6 * Sin(2.7f * along));
        }
        for (int y = 0; y < kHeight; ++y) {
            const bool inSun = Square(x - kSunX) + Square(y - kSunY) < Square(kSunRadius);
            // Bands are 8 rows high, so row 100 is in band 12 and gets entry 28. That is two
            // blocks of the video, which leaves much of the sky to plain fills.
            int colour = inSun ? kSun : kFirstSky + y * kSkyBands / kHeight;
            // Goes from far to near, so the nearest ridge that reaches down to this row wins, also
            // over the sun.
            for (int ridge = 0; ridge < kRidges; ++ridge) {
                if (y >= crests[ridge]) colour = kFirstRidge + ridge;
            }
            picture.Pixels[y * kWidth + x] = static_cast<uint8_t>(colour);
        }
    }
}

void PaintCentred(IndexedPicture& picture, const host::Typeface& face, std::string_view text, int baseline) {
    face.Draw(text, (kWidth - face.Width(text)) / 2, baseline, [&](int x, int y, float coverage) {
        // There is a single ink and no shades between, so a pixel is either inked or left alone.
        // Nothing is clipped here: the text has to fit the picture.
        if (coverage >= 0.5f) picture.Pixels[y * kWidth + x] = kInk;
    });
}

void SetPalette(IndexedPicture& picture, const Film& film, int frame) {
    for (int band = 0; band < kSkyBands; ++band) {
        // The factor reaches 1 at band 24, which starts at row 192, near the mean crest of the
        // farthest ridge at 190. The whole blend thus shows above the ridges.
        picture.Palette[kFirstSky + band] = Mix(film.Zenith, film.Horizon, 1.5f * band / kSkyBands);
    }
    for (int ridge = 0; ridge < kRidges; ++ridge) {
        picture.Palette[kFirstRidge + ridge] = Mix(film.Horizon, {10, 24, 18}, 0.5f + 0.22f * ridge);
    }
    picture.Palette[kSun] = {255, 235, 180};
    picture.Palette[kInk] = kWhite;
    // Frame 0 has a light of 0.2, frames 4 to 19 have 1, and frame 23 is back at 0.2.
    const float light = static_cast<float>(std::min({frame + 1, kFrames - frame, kFadeFrames})) / kFadeFrames;
    // Has to come after all entries are set, so that ink and sun fade with the rest. The pixels do
    // not change, so a fade costs the video only new palettes.
    for (Rgb& colour : picture.Palette) colour = Brighten(colour, light);
}

void AddFilms(Tree& tree) {
    const host::Typeface large(host::FontStyle::Bold, 54), small(host::FontStyle::Regular, 22);
    std::vector<IndexedPicture> landscape(kFrames, {kWidth, kHeight, Bytes(kWidth * kHeight)});
    for (int frame = 0; frame < kFrames; ++frame) PaintLandscape(landscape[frame], frame);

    int seed = 20;
    for (const Film& film : kFilms) {
        // A copy, because the titles are painted into it and the next film needs the bare
        // landscape.
        std::vector<IndexedPicture> frames = landscape;
        for (int frame = 0; frame < kFrames; ++frame) {
            PaintCentred(frames[frame], large, film.Title, 84);
            PaintCentred(frames[frame], small, film.Line, 122);
            SetPalette(frames[frame], film, frame);
        }
        tree.AddFile(std::string("cutscn\\") + film.Name + ".smk",
                     EncodeSmacker(frames, kFrameMilliseconds, ComposeTune(seed++, 1)));
    }
}

void AddCutSceneFont(Tree& tree) {
    constexpr int kSide = 256, kBaseline = 9;
    const host::Typeface face(host::FontStyle::Monospaced, 12);
    ::Picture sheet{kSide, kSide};
    sheet.Pixels.resize(sheet.ByteCount());
    // An int, since a char could not count past 255 to end the loop.
    for (int code = ' '; code < 256; ++code) {
        const char c = static_cast<char>(code);
        const host::Rect cell = CutFontCellOf(c);
        // Cells and nudges come from the platform's own subtitle functions, so the sheet follows
        // any change made there.
        face.Draw({&c, 1}, cell.Left, cell.Top + kBaseline - SubtitleNudge(c), [&](int x, int y, float coverage) {
            // A glyph wider or taller than its cell would otherwise leave marks in its neighbours.
            // Right and Bottom are already outside.
            if (x < cell.Left || x >= cell.Right || y < cell.Top || y >= cell.Bottom) return;
            // Every byte of the pixel gets the coverage, which keeps the edges soft, unlike in the
            // titles.
            std::fill_n(&sheet.Pixels[sheet.OffsetOf(x, y)], sheet.BytesPerPixel, ToInt<uint8_t>(255 * coverage));
        });
    }
    tree.AddFile("24bits\\cutfont.tga", EncodeTga(sheet));
}

} // namespace

void AddVideos(Tree& tree) {
    AddFilms(tree);
    AddCutSceneFont(tree);
}

} // namespace sample
