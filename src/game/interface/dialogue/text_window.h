// Lays texts out in pages of wrapped lines, and keeps the page that the dialogue window is on.
#pragma once

#include "game/interface/dialogue/dialogue.h"
#include "game/interface/fonts.h"

#include <optional>

// Bytes with a meaning inside a text.
namespace TextCode {
constexpr char kOpenObjective = 1; // these two are drawn, and wrapped lines hang from them
constexpr char kDoneObjective = 2;
constexpr char kGrey = 7; // these two take the place of a blank
constexpr char kWhite = 8;
constexpr char kNewPage = '@';
constexpr char kHangingIndent = '\xCF'; // takes a column but is not drawn
} // namespace TextCode

struct WindowSize {
    int Width = 0, Height = 0; // layout units

    int Columns() const { return Width / kCharWidth; }
    int Rows() const { return Height / kCharHeight; }
    friend bool operator==(WindowSize, WindowSize) = default;
};

struct TextHandler {
    WindowSize Size;
    std::string Str;                // from the start of the current page to the end of the text
    std::optional<size_t> NextPage; // in Str; known once the page has been laid out
};

enum class TextStyle { Plain, Centred, Hidden };

// Draws one page with its first character centred on `origin`. Returns where the next page starts, if there is one.
std::optional<size_t> LayoutTextPage(std::string_view text, ScreenPoint origin, WindowSize size, Tint colour,
                                     TextStyle style);

// The dialogue window's handler, which exists from the first of these calls on.
TextHandler& InitTextWindow(std::string_view text, WindowSize size);
TextHandler* GetTextHandler();

// Turns the page; false on the last one.
bool SetUpNextScreenText(TextHandler* window);
// Back to the first page of the queue's head.
void ResetScreenText(TextHandler& window);
bool TextHasNoMorePages();

// The current page of the queue's head. A hidden window is still laid out, so that its pages go on turning.
void DrawDialogueText(ScreenPoint origin, WindowSize size, Tint colour, bool hidden);
// The first page of a text, centred.
void DrawTextBox(std::string_view text, ScreenPoint origin, WindowSize size, Tint colour);

// The ticks for which the current page stays: its share of the line's voice.
int GetDlgShowTime(const Dlg* line, const TextHandler* window);
