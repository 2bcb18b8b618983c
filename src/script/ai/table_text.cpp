/*
 * Loads a table into trimmed lines, from the text if it opens and otherwise from the scrambled
 * copy, and hands them out one by one. A reader takes lines with Next until AtEnd, and calls
 * WriteCopy once they have all made sense. Blank lines stay in the list and are passed over only
 * while reading.
 */
#include "script/ai/table_text.h"

#include "base/fatal.h"
#include "base/text.h"
#include "world/data_files.h"

namespace {

constexpr size_t kRecordSize = 127;
// Only the character 127 would become a zero byte, and with that end its line early.
constexpr int kScrambleOffset = 129;

// The sum wraps within one byte, so the opposite offset restores it: 65 becomes 194, and taking
// 129 away gives 65 again.
void Shift(std::string& line, int offset) {
    for (char& character : line) character = static_cast<char>(character + offset);
}

} // namespace

void EncodeCacheLine(std::string& line) { Shift(line, kScrambleOffset); }

void DecodeCacheLine(std::string& line) { Shift(line, -kScrambleOffset); }

std::string_view WordAfter(std::string_view line, std::string_view label) {
    if (!line.starts_with(label)) return {};
    line = Trim(line.substr(label.size()));
    return GetToken(line, " \t");
}

TableText::TableText(const TableFiles& files) : Files(files) {
    if (const std::optional<Bytes> text = OpenDataFile(files.Text)) {
        TextLines lines(AsText(*text));
        while (const std::optional<std::string_view> line = lines.Next()) {
            // At most 126 characters pass, which leaves room in the record for the line end that
            // WriteCopy adds.
            if (line->size() >= kRecordSize) {
                FatalError("%s line %d is too long", files.Text, lines.LineNumber());
            }
            Lines.emplace_back(Trim(*line));
        }
        return;
    }

    const std::optional<Bytes> copy = OpenDataFile(files.Copy);
    if (!copy) FatalError("%s", files.Missing);
    ReadCopy = true;
    for (ByteReader in(*copy, files.Copy); !in.AtEnd();) {
        std::string line = in.Text(kRecordSize);
        DecodeCacheLine(line);
        Lines.emplace_back(Trim(line));
    }
}

// This moves Position past blank lines, so Next can take the line there without looking again.
bool TableText::AtEnd() {
    while (Position < Lines.size() && Lines[Position].empty()) ++Position;
    return Position >= Lines.size();
}

const std::string& TableText::Next() {
    static const std::string none;
    return AtEnd() ? none : Lines[Position++];
}

void TableText::WriteCopy() const {
    // Lines that came from the copy need not be written back to it.
    if (ReadCopy) return;
    ByteWriter out;
    // Each line is taken by value, because the scrambling would otherwise spoil the lines still
    // held for reading.
    for (std::string line : Lines) {
        EncodeCacheLine(line += '\n');
        out.Text(line, kRecordSize);
    }
    if (!WriteDataFile(Files.Copy, out.Data())) FatalError("%s", Files.Unwritable);
}
