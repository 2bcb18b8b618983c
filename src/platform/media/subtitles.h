// The subtitles of a cut scene: texts, each followed by the seconds that it is shown for, as in "<2>Hello<3.5>".
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SubtitleSegment {
    std::string Text;
    float Seconds = 0;
};

// The very last character never shows, so a text had better end in a tag.
std::vector<SubtitleSegment> ParseSubtitles(std::string_view text);

class Subtitles {
public:
    explicit Subtitles(std::string_view text) : Segments(ParseSubtitles(text)) {}

    // What a frame shown at that time says. A segment's time starts with its first frame, and the last one stays.
    std::string_view TextAt(double now);

private:
    std::vector<SubtitleSegment> Segments;
    size_t Current = 0;
    double EndTime = 0;
};

// Where on the 640 x 480 screen a character's cell goes.
struct PlacedGlyph {
    char Character;
    int X, Y;
};

// The font's cells have no room below the base line, so some characters are drawn this many pixels lower.
int SubtitleNudge(char c);
// Wraps between words, into at most four lines.
std::vector<PlacedGlyph> LayOutSubtitle(std::string_view text);
