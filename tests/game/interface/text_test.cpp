/*
 * Tests how text is laid out into pages, placed, coloured and timed, along with the small font and
 * the number fields. The checks read back what reached the fake screen, as characters or as quads
 * of a picture, so ClearDrawn has to come between cases that share a test.
 */
#include "game/interface/dialogue/text_window.h"
#include "interface_fixture.h"

namespace {

using Text = InterfaceTest;
using testing::ElementsAre;

// A cell is 8 by 14, so 80 by 28 holds ten characters in two rows, and 384 by 64 holds 48 in four
// rows with 8 to spare.
constexpr WindowSize kTenByTwo{80, 28};
constexpr WindowSize kFortyEightByFour{384, 64};

std::vector<int> LeftEdges(const char* picture) {
    std::vector<int> edges;
    for (const Quad& quad : DrawnQuads(picture)) edges.push_back(quad.X[0]);
    return edges;
}

TEST_F(Text, WrapsAtWordsAndBreaksIntoPages) {
    const struct {
        std::string Text, Page;
        std::optional<std::string> Rest;
    } cases[] = {
        {"ten chars!", "ten chars!", std::nullopt},
        {"one two three", "one two\nthree", std::nullopt},
        {"one two three four five", "one two\nthree four", "five"},
        {"a\r\nb", "a\nb", std::nullopt},
        {"@one@two", "one", "@two"},
        {"say \"hello!\"", "say hello!", std::nullopt},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghij\nklmnop", "qrstuvwxyz"},
        {"caf\xe9 \xc5r", "caf\xe9 \xc5r", std::nullopt},
    };
    for (const auto& [text, page, rest] : cases) {
        SCOPED_TRACE(text);
        ClearDrawn();
        // The result is the offset at which the next page starts, or nothing at the end of the
        // text. An @ ends a page and stays in the rest, where it is skipped as the first
        // character.
        const std::optional<size_t> next = LayoutTextPage(text, {}, kTenByTwo, {}, TextStyle::Plain);
        EXPECT_EQ(DrawnText(), page);
        EXPECT_EQ(next ? std::optional(text.substr(*next)) : std::nullopt, rest);

        ClearDrawn();
        // A hidden page has to break at the same place, though nothing is drawn.
        EXPECT_EQ(LayoutTextPage(text, {}, kTenByTwo, {}, TextStyle::Hidden), next);
        EXPECT_EQ(DrawnText(), "");
    }
}

TEST_F(Text, CodesIndentAndColour) {
    // The code \1 and the space make an indent of two cells. With aaa and a space before it bbbbb
    // would need 11 cells of 10, so it wraps, and its last letter stands at cell 2 + 4 of the
    // second row.
    LayoutTextPage("\1 aaa bbbbb\nc\7d\10e", {100, 50}, {80, 70}, {}, TextStyle::Plain);
    std::map<char, DrawnChar> last;
    for (const DrawnChar& character : DrawnChars()) last[character.Code] = character;
    EXPECT_EQ(last['b'].X, 100 + (2 + 4) * 8);
    EXPECT_EQ(last['b'].Y, 50 + 14);
    EXPECT_EQ(last['c'].X, 100) << "a line feed ends the indent";
    EXPECT_THAT((std::array{last['c'].Brightness, last['d'].Brightness, last['e'].Brightness}),
                ElementsAre(1, 0.5f, 1));
}

TEST_F(Text, CellsScaleWithTheScreenButTheCentringDoesNot) {
    UseFakeScreen(1280, 960);
    DrawTextBox("0123456789", {20, 30}, kFortyEightByFour, {});
    // A cell is now 16 wide instead of 8, while the 144 before the first one is 18 cells of the
    // old width.
    EXPECT_EQ(DrawnChars().front().X, 20 + 144);
    EXPECT_EQ(DrawnChars().back().X, 20 + 144 + 9 * 16);
}

TEST_F(Text, APageStaysForItsShareOfTheVoice) {
    const auto showTime = [](const std::string& text, size_t pageStart, WindowSize size) {
        const Dlg line{.Text = text, .VoiceLength = 364};
        const TextHandler window{size, text.substr(pageStart)};
        return GetDlgShowTime(&line, &window);
    };
    const std::string forty = "aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd ";
    // 364 / 40 is 9.1, and times 45 / 2 that is 204.75, cut to 204 only at the end. Cutting at the
    // division would give 202.
    EXPECT_EQ(showTime(forty, 0, kFortyEightByFour), 204);  // 364 / 40 * 45 / 2
    EXPECT_EQ(showTime("Halt", 0, kFortyEightByFour), 546); // 364 / 4 * 12 / 2
    EXPECT_EQ(showTime(forty + forty, 0, {320, 14}), 91);   // 364 / 80 * 40 / 2
    EXPECT_EQ(showTime(forty + forty, 40, {320, 14}), 113); // 364 / 80 * 50 / 2
    EXPECT_EQ(showTime("\"\"\n", 0, kFortyEightByFour), 0);
}

TEST_F(Text, SmallFontSkipsWhatItLacks) {
    DisplayString("A1 #b", 10, 0);
    EXPECT_THAT(LeftEdges("font"), ElementsAre(10, 15, 25));
    EXPECT_EQ(DrawnQuads("font")[1].U[0], 5 / 64.0f);
    EXPECT_EQ(DrawnQuads("font")[1].V[0], 18 / 64.0f);
}

TEST_F(Text, NumbersAreCentredInTheirField) {
    // The sign is dropped. Numbers of up to three digits are centred on 24, four digits start
    // further left, and 32000 gets no more than four.
    const std::pair<int, std::vector<int>> cases[] = {
        {5, {18}}, {-3, {18}}, {55, {12, 24}}, {555, {6, 18, 30}}, {5555, {-12, 0, 12, 24}}, {32000, {-12, 0, 12, 24}}};
    for (const auto& [value, edges] : cases) {
        ClearDrawn();
        DrawNumber(0, 0, value, {});
        EXPECT_EQ(LeftEdges("interfc2"), edges) << value;
    }
}

} // namespace
