/*
 * Draws characters by cutting their cells out of font sheets, each as one quad. Large characters
 * and panel digits grow with the screen, while the small font keeps its size in pixels. A missing
 * sheet is fatal for the two text fonts; the digits are then just not drawn.
 */
#include "game/interface/fonts.h"

#include "base/text.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kSmallWidth = 5;
constexpr int kSmallHeight = 9;
constexpr float kSmallAdvance = 5.5f;

TextureHandle FontSheet(uint8_t code) {
    static constinit LazyPicture sheets[] = {"font_1.tga", "font_2.tga", "font_3.tga", "font_4.tga"};
    // All four are fetched on the first call, so one missing sheet is fatal even if its codes are
    // never drawn.
    static const std::array<TextureHandle, 4> loaded = {
        sheets[0].GetOrDie("font_1 not found"), sheets[1].GetOrDie("font_2 not found"),
        sheets[2].GetOrDie("font_3 not found"), sheets[3].GetOrDie("font_4 not found")};
    // The sheets are the quarters of a table of 16 x 16 codes.
    return loaded[code % 16 / 8 + code / 128 * 2];
}

std::optional<TextureRect> FindSmallGlyph(char character) {
    constexpr std::string_view kRows[] = {"abcdefghijklm", "nopqrstuvwxyz", "0123456789", ".,:;!?()\"'-+"};
    constexpr float kSheetSize = 64;
    for (size_t row = 0; row < std::size(kRows); ++row) {
        // Capitals are drawn as small letters. '7' is column 7 of row 2, so its cell starts at
        // texel 35, 18.
        const size_t column = kRows[row].find(ToLower(character));
        if (column == std::string_view::npos) continue;
        return TexelRect(column * kSmallWidth, row * kSmallHeight, kSmallWidth, kSmallHeight, kSheetSize);
    }
    return std::nullopt;
}

// False for a character that the font lacks.
bool DrawSmallChar(char character, int x, int y, SmallFontStyle style) {
    static constinit LazyPicture font{"font.tga"};
    const TextureHandle sheet = font.GetOrDie("font not found");
    const std::optional<TextureRect> glyph = FindSmallGlyph(character);
    if (!glyph) return false;

    style.Colour.Alpha = kOverlayAlpha;
    Quad quad = PictureQuad({x, y, x + kSmallWidth, y + kSmallHeight}, *glyph, style.Colour);
    quad.Depth = style.Depth;
    DrawInterfaceQuad(sheet, quad);
    return true;
}

void DrawDigit(int x, int y, int digit, Tint colour) {
    constexpr int kPerRow = 7, kTileWidth = 17, kTileHeight = 15;
    constexpr int kWidth = 16, kHeight = 14;
    constexpr float kSheetSize = 128;
    static constinit LazyPicture sheet{"interfc2.tga"};
    const TextureRect tile =
        TexelRect(digit % kPerRow * kTileWidth, digit / kPerRow * kTileHeight, kTileWidth, kTileHeight, kSheetSize);
    DrawPicture(sheet.Get(), {x, y, x + ToInt(kWidth * ScaleX()), y + ToInt(kHeight * ScaleY())}, tile, colour);
}

} // namespace

void DrawFontChar(char character, int x, int y, Tint colour) {
    constexpr int kPerRow = 8, kCell = 16;
    constexpr float kSheetSize = kPerRow * kCell, kInset = 0.5f;
    // Without the cast, codes from 128 up could be negative, and so would their remainders be.
    const auto code = static_cast<uint8_t>(character);
    const TextureRect cell = TexelRect(code % kPerRow * kCell + kInset, code / 16 % kPerRow * kCell + kInset,
                                       kCell - 2 * kInset, kCell - 2 * kInset, kSheetSize);
    // The quad is 16 units wide but characters stand 8 apart, so neighbours overlap.
    const int halfWidth = ToInt(kCell / 2 * ScaleX()), halfHeight = ToInt(kCell / 2 * ScaleY());
    colour.Alpha *= kOverlayAlpha;
    DrawPicture(FontSheet(code), {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight}, cell, colour);
}

void DrawFontString(std::string_view text, int x, int y, Tint colour) {
    // Measured from the start of the text each time, so rounding does not add up.
    for (size_t i = 0; i < text.size(); ++i) DrawFontChar(text[i], x + ToInt(kCharWidth * i * ScaleX()), y, colour);
}

void DisplayString(std::string_view text, int x, int y, SmallFontStyle style) {
    for (const char character : text) {
        // A blank only moves on; a character the font lacks takes no room.
        if (character == ' ' || DrawSmallChar(character, x, y, style)) x = ToInt(x + kSmallAdvance);
    }
}

void DisplayStringCentred(std::string_view text, int x, int y, SmallFontStyle style) {
    DisplayString(text, x - ToInt(text.size() * kSmallAdvance) / 2, y, style);
}

void DrawNumber(int x, int y, int value, Tint colour) {
    constexpr int kPlaces = 4, kLargest = 9999;
    constexpr int kAdvance = 12;
    constexpr int kShiftByLength[kPlaces] = {18, 12, 6, 12};

    // Keeps the length between 1 and 4, as it picks the entry of the table above. Negative values
    // show as 0.
    const std::string digits = std::to_string(std::clamp(value, 0, kLargest));
    const int length = static_cast<int>(digits.size());
    x = ToInt(x - kShiftByLength[length - 1] * ScaleX());
    for (int i = 0; i < length; ++i) {
        // On a screen 640 wide, 42 has its digits at x - 12 + 24 and x - 12 + 36, that is x + 12
        // and x + 24.
        DrawDigit(ToInt(x + (kPlaces - length + i) * kAdvance * ScaleX()), y, digits[i] - '0', colour);
    }
}
