/*
 * Turns dialogue.dat into a list of lines in one language and gives each a portrait and the length
 * of its voice. The heading tells how many languages there are; every entry is a name line
 * followed by one text block per language, read strictly in sequence. Lengths come from a cache
 * file when it fits the names, else they are measured from the sound files and the cache is
 * written again. Faults in the text file are fatal, while a bad cache only costs time.
 */
#include "game/interface/dialogue/dialogue_file.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/restart.h"
#include "host/files.h"
#include "platform/media/sound.h"
#include "world/data_files.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char kCacheFile[] = "diacache.dat";

constexpr size_t kNameLabelLength = 9;
constexpr size_t kBlockLabelLength = 4;
constexpr size_t kMaxNameLine = 127;
constexpr size_t kMaxName = 31;
constexpr size_t kMaxBlock = 8190;

// Labels are skipped by width and not checked: with a width of 4, "abcd  Hello" gives "Hello". A
// line that ends within the label, or has only blanks after it, gives an empty text.
std::string_view AfterLabel(std::string_view line, size_t labelLength) {
    line.remove_prefix(std::min(line.find_first_not_of(' ', labelLength), line.size()));
    return line;
}

// The second character of a line's name says who speaks it.
const char* PortraitFile(const std::string& name) {
    // A name of fewer than two characters falls through to the default.
    switch (name.size() > 1 ? ToLower(name[1]) : '\0') {
    // For a name of two characters, index 2 reads the string's closing zero, which is allowed.
    case '1': return name[2] == '0' ? "DlgPopov.tga" : "DlgGogg.tga";
    case '3': return "DlgPeas.tga";
    case '4':
    case 'h':
    case 'p': return "DlgAOff.tga";
    case '5': return "DlgPrie.tga";
    case '6': return "DlgScie.tga";
    case '7': return "DlgOldf.tga";
    case '8': return "DlgDrM.tga";
    case 'b': return "DlgBTM.tga";
    case 'm': return "DlgMisc.tga";
    case 'o': return "DlgOff.tga";
    case 'r': return NetModeWord.Any() ? "DlgRTM.tga" : "DlgRed.tga";
    case 's': return "DlgStro.tga";
    case 't': return "DlgTsar.tga";
    default: return "DlgGuard.tga";
    }
}

TextureHandle PickPortrait(const std::string& name) { return RequestTexture(PortraitFile(name), true); }

// A stray line end would shift every column after it, so a name line has to look like one. False at the file's end.
bool ValidateNameLine(std::string_view rest) {
    constexpr size_t kChecked = 5;
    size_t blanks = 0;
    for (size_t i = 0; i < kChecked; ++i) {
        // An end within the first five characters counts as the end of the file, so a short
        // remainder is passed over without an error.
        if (i == rest.size() || rest[i] == '\0') {
            std::printf("Dialogue End of File at validate\n");
            return false;
        }
        if (rest[i] == ' ') ++blanks;
        // The last test needs all five characters to be blank.
        if (rest[i] == '\t' || rest[i] == '\n' || rest[i] == '\r' || blanks == kChecked) {
            std::printf("DLG Error: Illegal order of character in dialogue.dat cnt=%zu\n", blanks);
            FatalError("DLG Error: Illegal order of character in dialogue.dat");
        }
    }
    return true;
}

std::string TakeName(std::string_view& rest) {
    const std::string_view line = GetToken(rest, "\n");
    std::string_view words = AfterLabel(line, kNameLabelLength);
    // The carriage return is among the separators so that it does not stay on the name.
    const std::string name(GetToken(words, " \t\r"));
    if (line.size() > kMaxNameLine || name.size() > kMaxName) {
        FatalError("dialogue.dat: the line that names %s is too long", name.c_str());
    }
    return name;
}

// One line, or several where backslashes join them.
std::string TakeBlock(std::string_view& rest) {
    std::string block;
    bool joined = false;
    while (!rest.empty()) {
        const char c = rest.front();
        rest.remove_prefix(1);
        if (c == '\0' || (c == '\n' && !joined)) break;
        // A backslash anywhere in the line joins the next one, and the line end clears that again.
        // The joining line end itself stays in the block: "one\" above "two" becomes two lines
        // here, and CleanDialogueText later makes them "one two".
        if (c == '\\' || c == '\n') joined = c == '\\';
        if (c != '\\' && c != '\r') block += c;
    }
    return block;
}

Dlg TakeEntry(std::string_view& rest, int languages, int column) {
    Dlg line{.Name = TakeName(rest)};
    // Blocks of the other languages are read as well, since skipping one would leave the next
    // entry to start in the wrong place.
    for (int language = 0; language < languages && !rest.empty(); ++language) {
        const std::string block = TakeBlock(rest);
        if (block.size() > kMaxBlock) FatalError("dialogue.dat: a text of %s is too long", line.Name.c_str());
        if (language == column) line.Text = CleanDialogueText(AfterLabel(block, kBlockLabelLength));
    }
    line.Portrait = PickPortrait(line.Name);
    return line;
}

std::vector<Dlg> ParseDialogue(std::string_view rest, int column) {
    constexpr std::string_view kHeading = "Languages:";
    std::string_view heading = GetToken(rest, "\n");
    if (!heading.starts_with(kHeading)) FatalError("GetDialogueDat()");
    const int languages = ParseInt(heading.substr(kHeading.size()));

    std::vector<Dlg> lines;
    // A column that the file does not have gives an empty list, which GetDialogueDat treats as
    // fatal.
    while (column < languages && !rest.empty() && ValidateNameLine(rest)) {
        lines.push_back(TakeEntry(rest, languages, column));
    }
    // A search from the front now meets the last of several entries with the same name first.
    std::ranges::reverse(lines);
    return lines;
}

// Only names count, as they alone choose the voice files, so the cache holds for every language.
// The signed cast gives the same sum whichever way the platform treats char, and the sum wraps at
// 16 bits.
uint16_t NameChecksum(const std::vector<Dlg>& lines) {
    uint16_t sum = 0;
    for (const Dlg& line : lines) {
        for (const char c : line.Name) sum += static_cast<int8_t>(c);
    }
    return sum;
}

bool ReadVoiceLengths(std::vector<Dlg>& lines, uint32_t checksum) {
    const Bytes file = host::ReadFile(kCacheFile).value_or(Bytes{});
    ByteReader in(file, kCacheFile, OnDamage::Note);
    // The checksum has to be read first, so that what remains is just the lengths: 400 bytes for
    // 100 lines. There is at least one line here, so an absent or empty file fails the size test.
    if (in.U32() != checksum || in.Remaining() != lines.size() * sizeof(int32_t)) return false;
    std::printf("Checksum match, read diacache.dat\n");
    for (Dlg& line : lines) line.VoiceLength = in.I32();
    // A negative length rejects the whole cache, and all lengths are then measured anew.
    return std::ranges::none_of(lines, [](const Dlg& line) { return line.VoiceLength < 0; });
}

// Lengths are written without names, in list order, which is the order ReadVoiceLengths relies on.
void MeasureVoiceLengths(std::vector<Dlg>& lines, uint32_t checksum) {
    ByteWriter out;
    out.U32(checksum);
    for (Dlg& line : lines) {
        line.VoiceLength = CheckWAVLength(VoiceFile(line));
        out.I32(line.VoiceLength);
    }
    // Not fatal: the lengths are already in the lines, and the next load can measure again.
    if (!host::WriteFile(kCacheFile, out.Data())) std::printf("Could not write %s\n", kCacheFile);
}

} // namespace

int LanguageColumn() {
    constexpr int kColumns[] = {0, 0, 3, 2, 1, 4}; // by LangInx, which is 0 until a language is chosen
    // Index 2 gives column 3; an index outside the table gives column 0.
    return Options.LangInx >= 0 && Options.LangInx < std::ssize(kColumns) ? kColumns[Options.LangInx] : 0;
}

std::vector<Dlg> GetDialogueDat() {
    const double start = GetTime();
    if (Options.LangInx == 0) std::printf("no language set\n");
    std::printf("Lang inx=%d\nLanguage Selected =%d\n", Options.LangInx, LanguageColumn());

    const std::optional<Bytes> file = OpenDataFile("dialogue.dat");
    if (!file) FatalError("Can't find Dialogue.dat");
    std::vector<Dlg> lines =
        AllocateOrDie("out of mem in GetDialogueDat()", [&] { return ParseDialogue(AsText(*file), LanguageColumn()); });
    if (lines.empty()) FatalError("GetDialogueDat()");
    std::printf("Load dia took %f seconds\n", GetTime() - start);

    const uint16_t checksum = NameChecksum(lines);
    std::printf("Loaded dialogue checksum: %d\n", checksum);
    // The cache is matched by names, so this has to wait until the lines are parsed.
    if (!ReadVoiceLengths(lines, checksum)) MeasureVoiceLengths(lines, checksum);
    std::printf("All dialogues loaded ok\n");
    return lines;
}

// Each such character becomes one blank, so the length stays the same and a carriage return with a
// line feed leaves two.
std::string CleanDialogueText(std::string_view text) {
    std::string clean(text);
    std::ranges::replace_if(
        clean, [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == '"'; }, ' ');
    return clean;
}

std::string VoiceFile(const Dlg& line) { return Format("SOUNDS\\DIALOGUE\\%s.WAV", line.Name.c_str()); }
