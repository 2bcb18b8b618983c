#include "script/ai/table_text.h"

#include "base/fatal.h"
#include "base/text.h"
#include "world/data_files.h"

namespace {

constexpr size_t kRecordSize = 127;
// Only the character 127 would become a zero byte, and with that end its line early.
constexpr int kScrambleOffset = 129;

void Shift(std::string& line, int offset) {
    for (char& character : line) character = static_cast<char>(character + offset);
}

} // namespace

void EncodeCacheLine(std::string& line) { Shift(line, kScrambleOffset); }

void DecodeCacheLine(std::string& line) { Shift(line, -kScrambleOffset); }

TableText::TableText(std::string_view textPath, std::string_view copyPath) : CopyPath(copyPath) {
    if (const std::optional<Bytes> text = OpenDataFile(textPath)) {
        TextLines lines(AsText(*text));
        while (const std::optional<std::string_view> line = lines.Next()) {
            if (line->size() >= kRecordSize) {
                FatalError("%s line %d is too long", std::string(textPath).c_str(), lines.LineNumber());
            }
            Lines.emplace_back(Trim(*line));
        }
        return;
    }

    const std::optional<Bytes> copy = OpenDataFile(copyPath);
    if (!copy) FatalError("%s not found", CopyPath.c_str());
    ReadCopy = true;
    for (ByteReader in(*copy, copyPath); !in.AtEnd();) {
        std::string line = in.Text(kRecordSize);
        DecodeCacheLine(line);
        Lines.emplace_back(Trim(line));
    }
}

const std::string* TableText::NextLine() {
    while (Position < Lines.size() && Lines[Position].empty()) ++Position;
    return Position < Lines.size() ? &Lines[Position++] : nullptr;
}

void TableText::WriteCopy() const {
    if (ReadCopy) return;
    ByteWriter out;
    for (std::string line : Lines) {
        EncodeCacheLine(line += '\n');
        out.Text(line, kRecordSize);
    }
    if (!WriteDataFile(CopyPath, out.Data())) FatalError("%s create error", CopyPath.c_str());
}
