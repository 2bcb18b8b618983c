// Text tables that keep a scrambled binary copy beside them, which serves when the text is missing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

void EncodeCacheLine(std::string& line);
void DecodeCacheLine(std::string& line);

// The word after the label; empty when the line has another label.
std::string_view WordAfter(std::string_view line, std::string_view label);

struct TableFiles {
    const char* Text;
    const char* Copy;
    // The fatal messages for when both are missing, and for when the copy cannot be written.
    const char* Missing;
    const char* Unwritable;
};

// Blank lines are passed over, and the others come without the blanks around them.
class TableText {
public:
    // Reads the text, else the copy.
    explicit TableText(const TableFiles& files);

    // Passes over the first line, blank or not.
    void SkipTitle() { Position = 1; }
    bool AtEnd();
    // Empty at the end.
    const std::string& Next();
    bool FromCopy() const { return ReadCopy; }
    // For when the whole text has been understood.
    void WriteCopy() const;

private:
    TableFiles Files;
    std::vector<std::string> Lines;
    size_t Position = 0;
    bool ReadCopy = false;
};
