/*
 * Breaks a text into wrapped lines and pages while drawing it, and keeps one window for the
 * dialogue. DrawDialogueText lays out the page at the front of the window's text and stores where
 * the next one begins; SetUpNextScreenText then cuts the text at that place. So a page has to be
 * laid out, if only hidden, before it can be turned. Showing times rest on a separate, simpler
 * count of the page's characters.
 */
#include "game/interface/dialogue/text_window.h"

#include "base/fatal.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

std::optional<TextHandler> gWindow;

bool IsColourCode(char c) { return c == TextCode::kGrey || c == TextCode::kWhite; }
bool IsLineEnd(char c) { return c == '\n' || c == TextCode::kNewPage; }
bool IsPrinted(char c) { return c != '\r' && c != '\n' && c != '"'; }
bool StartsIndent(char c) {
    return c == TextCode::kOpenObjective || c == TextCode::kDoneObjective || c == TextCode::kHangingIndent;
}

// Zero when the text starts with a blank, a line end or a colour code. Carriage returns and double
// quotes take no column, so they are left out.
int WordLength(std::string_view text) {
    const auto end = std::ranges::find_if(text, [](char c) { return c == ' ' || IsLineEnd(c) || IsColourCode(c); });
    return static_cast<int>(std::count_if(text.begin(), end, IsPrinted));
}

int SkipBlanks(std::string_view text) { return static_cast<int>(std::min(text.find_first_not_of(' '), text.size())); }

// A word that would fit on no line is broken as soon as its rest fits on the next one, or else where this one ends.
bool MustWrap(std::string_view text, int column, int columns, int indent = 0) {
    // The rest of the word from here, as this is asked anew at each character. Twelve letters from
    // column 0 of 10, without an indent: at column 2 the rest is 10, so the word breaks after two
    // letters.
    const int length = WordLength(text);
    return column + length > columns && (indent + length <= columns || column >= columns);
}

// In pixels, whatever the screen's size.
int LineCentreOffset(std::string_view line, int columns) {
    // After a forced line end `line` starts with that very character, which would end the count at
    // zero. Ten characters in 40 columns give 8 * 30 / 2 - 8 = 112.
    if (!line.empty() && IsLineEnd(line.front())) line.remove_prefix(1);
    int counted = 0;
    for (; !line.empty() && !IsLineEnd(line.front()) && !MustWrap(line, counted, columns); line.remove_prefix(1)) {
        if (line.front() != '\r') ++counted;
    }
    return kCharWidth * (columns - counted) / 2 - kCharWidth;
}

struct Pen {
    ScreenPoint Origin;
    Tint Colour;
    int Row = 0, Column = 0;
    int Indent = 0; // the column at which wrapped lines start
    int CentreOffset = 0;
};

void DrawCharacter(Pen& pen, char c) {
    if (IsColourCode(c)) {
        // Only the alpha of the caller's tint survives. The colour lasts over line ends, but the
        // next page starts with the caller's tint again.
        pen.Colour.Red = pen.Colour.Green = pen.Colour.Blue = c == TextCode::kGrey ? 0.5f : 1;
        c = ' ';
    }
    if (c == TextCode::kHangingIndent) return;
    DrawFontChar(c, ToInt(pen.Column * kCharWidth * ScaleX() + pen.CentreOffset + pen.Origin.X),
                 ToInt(pen.Row * kCharHeight * ScaleY() + pen.Origin.Y), pen.Colour);
}

struct PageCount {
    int Characters = 0;
    bool TextEnds = true;
};

// Rougher than the layout: it knows neither forced pages nor indents.
PageCount CountPageChars(std::string_view text, int columns, int rows) {
    PageCount count;
    if (text.starts_with(' ')) text.remove_prefix(1);
    for (int row = 0, column = 0; !text.empty(); text.remove_prefix(1)) {
        if (text.front() == '\n' || MustWrap(text, column, columns)) {
            column = 0;
            if (++row >= rows) return {count.Characters, false};
        }
        if (!IsPrinted(text.front())) continue;
        ++count.Characters;
        ++column;
    }
    return count;
}

} // namespace

std::optional<size_t> LayoutTextPage(std::string_view text, ScreenPoint origin, WindowSize size, Tint colour,
                                     TextStyle style) {
    const int columns = size.Columns();
    const bool centred = style == TextStyle::Centred;
    Pen pen{.Origin = origin, .Colour = colour, .CentreOffset = centred ? LineCentreOffset(text, columns) : 0};

    // A turned page begins with the character that ended the one before. A '@' left there would
    // return 0 at once, and the text would never move on.
    const bool skipFirst = text.starts_with(TextCode::kNewPage) || text.starts_with(' ');
    for (size_t at = skipFirst ? 1 : 0; at < text.size() && text[at] != '\0'; ++at) {
        const char c = text[at];
        const std::string_view rest = text.substr(at);
        if (c == '\r') continue;

        if (IsLineEnd(c) || MustWrap(rest, pen.Column, columns, pen.Indent)) {
            if (centred) pen.CentreOffset = LineCentreOffset(rest, columns);
            // Cleared before the column is set, so that only wrapped lines hang.
            if (c == '\n') pen.Indent = 0;
            pen.Column = pen.Indent;
            if (++pen.Row >= size.Rows() || c == TextCode::kNewPage) return at;
        }
        if (IsPrinted(c)) {
            if (style != TextStyle::Hidden) DrawCharacter(pen, c);
            ++pen.Column;
        }
        // Runs after the column has moved on: a mark in column 0 with two blanks behind it gives 1
        // + 2 = 3.
        if (StartsIndent(c)) pen.Indent = pen.Column + SkipBlanks(rest.substr(1));
    }
    return std::nullopt;
}

TextHandler& InitTextWindow(std::string_view text, WindowSize size) {
    std::printf(gWindow ? "Text handler already exists\n" : "Getting a Text Handler\n");
    return gWindow.emplace(TextHandler{size, std::string(text)});
}

TextHandler* GetTextHandler() { return gWindow ? &*gWindow : nullptr; }

bool SetUpNextScreenText(TextHandler* window) {
    if (!window) FatalError("SetUpNextScreenText: Texthandle Doesn't exist");
    if (!window->NextPage) return false;
    window->Str.erase(0, *window->NextPage);
    // The old position means nothing after the cut. A second call before the next layout turns
    // nothing.
    window->NextPage.reset();
    return true;
}

void ResetScreenText(TextHandler& window) {
    const Dlg* head = GetCurrentDlg();
    window.Str = head ? head->Text : "";
    window.NextPage.reset();
}

bool TextHasNoMorePages() {
    if (!gWindow) FatalError("No TextHAndler Avalieble");
    return !gWindow->NextPage;
}

void DrawDialogueText(ScreenPoint origin, WindowSize size, Tint colour, bool hidden) {
    const Dlg* head = GetCurrentDlg();
    if (!head) return;
    // A new size starts the head's text over from its first page. A new head alone does not;
    // ResetScreenText brings its text in.
    if (!gWindow || gWindow->Size != size) InitTextWindow(head->Text, size);
    gWindow->NextPage =
        LayoutTextPage(gWindow->Str, origin, size, colour, hidden ? TextStyle::Hidden : TextStyle::Plain);
}

void DrawTextBox(std::string_view text, ScreenPoint origin, WindowSize size, Tint colour) {
    LayoutTextPage(text, origin, size, colour, TextStyle::Centred);
}

int GetDlgShowTime(const Dlg* line, const TextHandler* window) {
    // Extra reading time, in characters.
    constexpr int kOnlyPageExtra = 5, kLastPageExtra = 10;
    constexpr double kShortestShare = 0.25; // of a row
    // The voice's length was measured as though its 16-bit samples were bytes.
    constexpr double kVoiceFactor = 0.5;

    if (!line || !window) return 0;
    const int columns = window->Size.Columns();
    const PageCount page = CountPageChars(window->Str, columns, window->Size.Rows());
    const int total = CountPageChars(line->Text, columns, INT_MAX).Characters;
    if (total == 0) return 0;

    double share = page.Characters;
    // The page holds the whole line. With 40 columns a line of 4 characters counts as 10, so a
    // voice length of 80 gives 80 * 10 * 0.5 / 4 = 100.
    if (page.Characters == total) {
        share = share < columns * kShortestShare ? columns * kShortestShare : share + kOnlyPageExtra;
    } else if (page.TextEnds) {
        share += kLastPageExtra;
    }
    return ToInt(line->VoiceLength * share * kVoiceFactor / total);
}
