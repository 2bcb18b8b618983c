/*
 * Turns the tagged text of a cut scene into timed segments, picks the one to show in each frame
 * and places its characters on the screen. ParseSubtitles runs once, when a Subtitles is built;
 * TextAt then steps through the segments as time passes, and LayOutSubtitle works on whatever text
 * it is given.
 */
#include "platform/media/subtitles.h"

#include "base/text.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t kMaxStringSize = 10000;
constexpr int kLeft = 100, kTop = 400;
constexpr int kGlyphStep = 8, kLineStep = 11;
constexpr int kLineLength = 55, kLines = 4;

float SecondsOfTag(std::string_view tag) {
    if (tag.starts_with('<')) tag.remove_prefix(1);
    return !tag.empty() && tag[0] >= '0' && tag[0] <= '9' ? ParseFloat(tag) : 0;
}

} // namespace

int SubtitleNudge(char c) {
    if (c == ',') return 4;
    if (c == '.') return 1;
    return std::string_view("gjpqy").find(c) != std::string_view::npos ? 2 : 0;
}

std::vector<SubtitleSegment> ParseSubtitles(std::string_view text) {
    std::vector<SubtitleSegment> segments;
    if (text.size() >= kMaxStringSize) {
        std::printf("String greater than Max String Size\n");
        return segments;
    }
    // "<2>Hello<3.5>" gives an empty text for 2 seconds, "Hello" for 3.5, and at the closing '>'
    // an empty text with 0 seconds, which is what stays at the end.
    for (size_t i = 0, start = 0; i < text.size(); ++i) {
        if (text[i] == '>') start = i + 1;
        if (text[i] != '<' && i + 1 != text.size()) continue;
        segments.push_back({std::string(start < i ? text.substr(start, i - start) : ""), SecondsOfTag(text.substr(i))});
    }
    return segments;
}

std::string_view Subtitles::TextAt(double now) {
    if (Segments.empty()) return {};
    const SubtitleSegment& shown = Segments[Current];
    // An EndTime of 0 means that the segment has not been shown yet.
    if (EndTime <= 0) EndTime = now + shown.Seconds;
    if (now >= EndTime) {
        EndTime = 0;
        Current = std::min(Current + 1, Segments.size() - 1);
    }
    // Still the old segment in the frame that ends it, so even one of 0 seconds is shown once.
    return shown.Text;
}

std::vector<PlacedGlyph> LayOutSubtitle(std::string_view text) {
    std::vector<PlacedGlyph> glyphs;
    for (int column = 0, line = 0; !text.empty(); text.remove_prefix(1)) {
        const char c = text.front();
        if (c == '\r') continue;
        // Counted from the current character on, so column plus rest stays the same within a plain
        // word, and one that fits is not split. A word of 6 at column 50 needs 56 and moves to the
        // next line.
        const int restOfWord = static_cast<int>(std::min(text.find_first_of(" \t\n"), text.size()));
        if (column + restOfWord > kLineLength || c == '\n') {
            column = 0;
            if (++line == kLines) break;
        }
        if (c == '\n' || c == '"') continue;
        glyphs.push_back({c, kLeft + kGlyphStep * column++, kTop + kLineStep * line + SubtitleNudge(c)});
    }
    return glyphs;
}
