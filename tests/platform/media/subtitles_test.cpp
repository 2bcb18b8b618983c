/*
 * Checks when timed subtitle text is on screen and where the layout puts its last character.
 */
#include "platform/media/subtitles.h"

#include <gmock/gmock.h>

namespace {

TEST(Subtitles, EachTextShowsForTheSecondsOfTheTagAfterIt) {
    Subtitles timed("<2>Hello<3.5>");
    const std::pair<double, const char*> kFrames[] = {{10, ""},        {11.9, ""},      {12, ""},   {12.1, "Hello"},
                                                      {15.5, "Hello"}, {15.7, "Hello"}, {15.8, ""}, {99, ""}};
    for (const auto& [time, text] : kFrames) EXPECT_EQ(timed.TextAt(time), text) << time;

    Subtitles open("<x>Hello");
    open.TextAt(1);
    for (const double time : {2.0, 3.0, 99.0}) EXPECT_EQ(open.TextAt(time), "Hell");
    EXPECT_TRUE(ParseSubtitles(std::string(10000, 'x')).empty());
}

TEST(Subtitles, WrapBetweenWordsIntoFourLines) {
    const auto last = [](const std::string& text) {
        const PlacedGlyph glyph = LayOutSubtitle(text).back();
        return std::tuple(glyph.Character, glyph.X, glyph.Y);
    };
    const std::string most(51, 'x');
    // The 55 characters still fit on one line, so c has index 54 and X is 532. One more letter
    // moves the whole word down 11.
    EXPECT_EQ(last(most + " abc"), std::tuple('c', 100 + 54 * 8, 400));
    EXPECT_EQ(last(most + " abcd"), std::tuple('d', 100 + 3 * 8, 411));
    // Four line breaks would make five lines. The fifth, e, is dropped, so the comma is last.
    EXPECT_EQ(last("a\r\nb\nc\n\"d,\ne"), std::tuple(',', 108, 433 + 4));
}

} // namespace
