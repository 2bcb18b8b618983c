/*
 * Renders the 256 Latin-1 characters once, in the constructor, and copies their coverage and
 * measures into Glyphs. Width and Draw then work from that table alone, so FreeType is needed only
 * during construction.
 */
#include "host/typeface.h"

#include "base/fatal.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace host {

// Where the common distributions keep them.
constexpr const char* kFontFolders[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/",
                                        "/usr/share/fonts/dejavu/"};
constexpr const char* kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono-Bold.ttf"};

static FT_Face OpenFace(FT_Library library, const char* file) {
    for (const char* folder : kFontFolders) {
        if (FT_Face face; FT_New_Face(library, (std::string(folder) + file).c_str(), 0, &face) == 0) return face;
    }
    FatalError("The font %s is not installed", file);
}

Typeface::Typeface(FontStyle style, int pixelSize) {
    constexpr int kSubpixels = 64;
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) FatalError("Could not start FreeType");
    const FT_Face face = OpenFace(library, kFontFiles[static_cast<size_t>(style)]);
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, pixelSize);

    for (size_t code = 0; code < Glyphs.size(); ++code) {
        // Latin-1 codes equal the first 256 of Unicode. A character the font lacks keeps its empty
        // glyph, which draws nothing and has no advance.
        if (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlotRec& slot = *face->glyph;
        // FreeType gives the advance in 64ths of a pixel: 640 becomes 10.
        Glyph& glyph = Glyphs[code] = {slot.bitmap_left, slot.bitmap_top, static_cast<int>(slot.bitmap.width),
                                       static_cast<int>(slot.advance.x / kSubpixels)};
        for (unsigned y = 0; y < slot.bitmap.rows; ++y) {
            // Rows in the bitmap lie pitch bytes apart, which may exceed the width; they are
            // packed here because Draw finds the row by dividing by Width.
            const uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
            glyph.Coverage.insert(glyph.Coverage.end(), row, row + glyph.Width);
        }
    }
    // Frees the face as well.
    FT_Done_FreeType(library);
}

int Typeface::Width(std::string_view text) const {
    int width = 0;
    for (const char c : text) width += GlyphOf(c).Advance;
    return width;
}

} // namespace host
