// The large font's four sheets, with the marks and emblems that live among its control codes, and the small font.
#include "base/text.h"
#include "game/interface/dialogue/text_window.h"
#include "sample_data/interface/icon_drawings.h"
#include "sample_data/interface/inks.h"
#include "sample_data/interface/interface.h"

namespace sample {
namespace {

using namespace ink;

constexpr int kCell = 16;
constexpr int kCellsInRow = 8;
constexpr int kSheetSize = kCell * kCellsInRow;

// Codes 33 to 126 and those from 161 on get a letter; the space, the control codes and 127 to 160
// do not.
bool IsLetterable(int code) { return (code > ' ' && code < 127) || code > 160; }

Picture Glyph(int code) {
    constexpr int kBaseline = 12;
    Picture cell(kCell, kCell, kNone);
    // Code 0 fills its whole cell and returns early, so it alone does not go through Rimmed.
    if (code == 0) return Picture(kCell, kCell, Faint(kCoal, 235)); // the backing of the text boxes
    if (code == TextCode::kOpenObjective) Draw(cell, CheckBox(false));
    if (code == TextCode::kDoneObjective) Draw(cell, CheckBox(true));
    if (IsLetterable(code)) {
        LetterCentred(cell, std::string(1, static_cast<char>(code)), kCell / 2, kBaseline,
                      {.Size = 13, .Style = host::FontStyle::Monospaced});
    }
    return Rimmed(cell);
}

// Each sheet is a quarter of the table of 16 x 16 codes.
Picture FontSheet(int firstCode) {
    Picture sheet(kSheetSize, kSheetSize, kNone);
    for (int row = 0; row < kCellsInRow; ++row) {
        for (int column = 0; column < kCellsInRow; ++column) {
            // The table has 16 codes to a row and a sheet has 8, so a sheet holds the left or
            // right half of eight rows. 'A' is 65, or 4 * 16 + 1, and lands in row 4, column 1 of
            // the first sheet, at (16, 64).
            Paste(sheet, Glyph(firstCode + row * 16 + column), column * kCell, row * kCell);
        }
    }
    return sheet;
}

// Over a score table; it takes four cells.
void AddEmblem(Picture& sheet, int left, Pixel colour) {
    // The shapes go from back to front: a pale rim, the coloured field inside it and the mark on
    // top.
    const Drawing shield = {
        Outline(kPaper, {{5, 4}, {27, 4}, {27, 18}, {16, 29}, {5, 18}}),
        Outline(colour, {{7, 6}, {25, 6}, {25, 17}, {16, 26}, {7, 17}}),
        Outline(kPaper, {{10, 10}, {13, 10}, {16, 16}, {19, 10}, {22, 10}, {16, 22}}),
    };
    Draw(sheet, shield, {static_cast<float>(left), 0});
}

// No outline font is legible this small. Each glyph is three pixels by five, and the game's cells are five by nine.
Picture SmallFont() {
    constexpr std::string_view kPixels[] = {
        " #  ##   ## ##  ### ###  ## # # ###   # # # #   # #", //
        "# # # # #   # # #   #   #   # #  #    # # # #   ###", //
        "### ##  #   # # ##  ##  # # ###  #    # ##  #   ###", //
        "# # # # #   # # #   #   # # # #  #  # # # # #   # #", //
        "# # ##   ## ##  ### #    ## # # ###  #  # # ### # #", //

        "###  #  ##   #  ##   ## ### # # # # # # # # # # ###", //
        "# # # # # # # # # # #    #  # # # # # # # # # #   #", //
        "# # # # ##  # # ##   #   #  # # # # ###  #   #   # ", //
        "# # # # #   ##  # #   #  #  # # # # ### # #  #  #  ", //
        "# #  #  #    ## # # ##   #  ###  #  # # # #  #  ###", //

        "###  #  ##  ##  # # ###  ## ### ### ###", //
        "# # ##    #   # # # #   #     # # # # #", //
        "# #  #   #   #  ### ##  ###  #  ### ###", //
        "# #  #  #     #   #   # # #  #  # #   #", //
        "### ### ### ##    # ##  ###  #  ### ## ", //

        "                 #  ##    # #   # #  #         ", //
        "         #   #   #    #  #   #  # #  #       # ", //
        "                 #   #   #   #          ### ###", //
        "     #   #   #           #   #               # ", //
        " #  #       #    #   #    # #                  ", //
    };
    constexpr int kGlyphPitch = 4, kGlyphHeight = 5, kCellWidth = 5, kCellHeight = 9;
    Picture sheet(64, 64, kNone);
    for (int y = 0; y < std::ssize(kPixels); ++y) {
        for (int x = 0; x < std::ssize(kPixels[y]); ++x) {
            if (kPixels[y][x] == ' ') continue;
            // x / 4 picks the glyph and x % 4 the column within it, and y works likewise with 5.
            // The added 1 and 2 centre the glyph in its cell. The mark at x = 9, y = 7 goes to (2
            // * 5 + 1 + 1, 1 * 9 + 2 + 2), which is (12, 13).
            sheet.At(x / kGlyphPitch * kCellWidth + x % kGlyphPitch + 1,
                     y / kGlyphHeight * kCellHeight + y % kGlyphHeight + 2) = {kWhite};
        }
    }
    return Rimmed(sheet);
}

} // namespace

void AddFonts(Tree& tree) {
    // Their order gives the numbers in the file names: the left and right halves of codes 0 to
    // 127, then those of 128 to 255.
    Picture sheets[] = {FontSheet(0), FontSheet(8), FontSheet(128), FontSheet(136)};
    // An emblem covers two columns and two rows of cells, here codes 3, 4, 19 and 20, none of
    // which gets a letter. The emblems must go on before the loop below moves the sheets away.
    AddEmblem(sheets[0], 3 * kCell, kBlue);
    AddEmblem(sheets[0], 5 * kCell, kRed);
    AddEmblem(sheets[1], 5 * kCell, kBrass);
    for (int i = 0; i < std::ssize(sheets); ++i) tree.AddTexture(Format("font_%d.tga", i + 1), std::move(sheets[i]));
    tree.AddTexture("font.tga", SmallFont());
}

} // namespace sample
