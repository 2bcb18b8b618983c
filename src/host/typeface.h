// Latin-1 text as pixels, in one of the system's DejaVu fonts.
#pragma once

#include "base/bytes.h"

#include <array>

namespace host {

enum class FontStyle { Regular, Bold, Monospaced };

class Typeface {
public:
    // A font that is not installed is fatal.
    Typeface(FontStyle style, int pixelSize);

    int Width(std::string_view text) const;

    // Calls `plot(x, y, coverage)` for every pixel that the text touches, with a coverage above 0 and up to 1.
    // The letters stand on the row above `baseline`.
    template <typename Plot>
    void Draw(std::string_view text, int left, int baseline, Plot&& plot) const {
        for (const char c : text) {
            const Glyph& glyph = GlyphOf(c);
            for (int i = 0; i < std::ssize(glyph.Coverage); ++i) {
                if (glyph.Coverage[i] == 0) continue;
                plot(left + glyph.Left + i % glyph.Width, baseline - glyph.Top + i / glyph.Width,
                     glyph.Coverage[i] / 255.0f);
            }
            left += glyph.Advance;
        }
    }

private:
    struct Glyph {
        int Left = 0, Top = 0, Width = 0, Advance = 0;
        Bytes Coverage;
    };

    const Glyph& GlyphOf(char c) const { return Glyphs[static_cast<uint8_t>(c)]; }

    std::array<Glyph, 256> Glyphs;
};

} // namespace host
