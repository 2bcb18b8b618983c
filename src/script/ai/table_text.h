// Text tables that keep a scrambled binary copy beside them, which serves when the text is missing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

void EncodeCacheLine(std::string& line);
void DecodeCacheLine(std::string& line);

class TableText {
public:
    // Reads the text, else the copy. With neither, the program ends with "<copy> not found".
    TableText(std::string_view textPath, std::string_view copyPath);

    // The next line that is not blank, without the blanks around it; none at the end.
    const std::string* NextLine();
    bool FromCopy() const { return ReadCopy; }
    // For when the whole text has been understood. A failure ends the program with "<copy> create error".
    void WriteCopy() const;

private:
    std::string CopyPath;
    std::vector<std::string> Lines;
    size_t Position = 0;
    bool ReadCopy = false;
};
