/*
 * Moves the player's choices, the levels won and the options between memory and a chunked info
 * stream, and keeps the mouse setting in a text file. A read opens the stream, copies each chunk
 * into a 256-byte array and decodes the fields from that; a write encodes the fields over the same
 * kind of array and saves the stream. PlayInfo, LevelsDone and Options are the game's copy, so a
 * load replaces all three and drops changes that were not saved.
 */
#include "game/flow/menu_state.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/session/session.h"
#include "host/files.h"
#include "world/info_stream.h"

#include <algorithm>
#include <cstdio>

PlayInfoRecord PlayInfo;
OptionsRecord Options;
bool InvertMouseY;

namespace {

constexpr const char* kKeyConfigFile = "keyconf.dat";
constexpr std::string_view kInvertMouseLine = "InvertMouseY";

constexpr std::string_view kPlayInfoChunk = "PlayInfo";
constexpr std::string_view kLevelsDoneChunk = "LevelsDone";
constexpr std::string_view kOptionsChunk = "OptionsMenu";

MenuChunk LevelsDone;
bool HasLoadedMenuInfo;

// Each layout is written down once, as the offsets of its fields, for both a FieldReader and a FieldWriter.
template <typename Fields>
void Transfer(Fields fields, PlayInfoRecord& info) {
    // Bytes 1, 2 and 4 and those from 82 on have no field here. They survive a save only because
    // Stored carries them.
    fields.Number(0, info.Level);
    fields.Number(3, info.Team);
    fields.Number(5, info.AddressFormA);
    for (size_t i = 0; i < info.AddressA.size(); ++i) fields.Number(6 + i, info.AddressA[i]);
    fields.Text(10, info.GameName, 40);
    fields.Text(50, info.PlayerName, 20);
    fields.Number(70, info.NetworkLevel);
    fields.Number(71, info.Mode);
    fields.Number(72, info.SaveSlot);
    fields.Number(74, info.ModeExtension);
    for (size_t i = 0; i < info.AddressB.size(); ++i) fields.Number(76 + i, info.AddressB[i]);
}

template <typename Fields>
void Transfer(Fields fields, OptionsRecord& options) {
    fields.Number(0, options.WaveVolume);
    fields.Number(1, options.CDVolume);
    fields.Number(2, options.SoundChannels);
    fields.Number(3, options.DetailLevel);
    fields.Number(4, options.EffectLevel);
    fields.Number(5, options.Renderer);
    fields.Number(6, options.ScreenResX);
    fields.Number(8, options.ScreenResY);
    fields.Number(10, options.BPP);
    fields.Number(12, options.VideoCard);
    fields.Number(13, options.LangInx);
    // A bool, but four bytes in the file: the reader takes any bit set in them as true, and the
    // writer puts 1, 0, 0, 0.
    fields.Number(17, options.TextDisplay, sizeof(uint32_t));
}

struct FieldReader {
    const MenuChunk& Data;

    template <typename T>
    void Number(size_t offset, T& field, size_t size = sizeof(T)) const {
        uint32_t value = 0;
        // The low byte comes first: 0x80, 0x02 at offset 6 give 0x280, a ScreenResX of 640.
        for (size_t i = 0; i < size; ++i) value |= uint32_t{Data[offset + i]} << 8 * i;
        field = static_cast<T>(value);
    }
    void Text(size_t offset, std::string& field, size_t size) const {
        // Passes size - 1, so 39 for the game name, which keeps the field's last byte out of the
        // text.
        field = ByteReader(ByteSpan(Data).subspan(offset), kMenuInfoFile).Text(size - 1);
    }
};

struct FieldWriter {
    MenuChunk& Data;

    template <typename T>
    void Number(size_t offset, T field, size_t size = sizeof(T)) const {
        // Mirrors FieldReader. A negative LangInx survives: -1 goes out as four bytes of 0xFF and
        // is cast back to -1.
        for (size_t i = 0; i < size; ++i) {
            Data[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(field) >> 8 * i);
        }
    }
    void Text(size_t offset, const std::string& field, size_t size) const {
        ByteWriter text;
        // Encoded in a writer of its own and then copied over the field, since the chunk has fixed
        // offsets and must not grow.
        text.Text(field, size);
        std::ranges::copy(text.Data(), Data.begin() + offset);
    }
};

// Leaves data alone when the stream has no such chunk, which is how the defaults stay in force.
bool GetChunk(std::string_view name, MenuChunk& data) {
    InfoStreamChunk chunk(name);
    if (!getInfoStreamChunk(&chunk)) return false;
    data = chunk.Data;
    return true;
}

void SetChunk(std::string_view name, const MenuChunk& data) {
    InfoStreamChunk chunk(name);
    chunk.Data = data;
    setInfoStreamChunk(&chunk);
}

template <typename Record>
void GetRecord(std::string_view name, Record& record) {
    if (GetChunk(name, record.Stored)) Transfer(FieldReader{record.Stored}, record);
}

// Takes the record by value, so encoding into Stored does not touch the caller's copy. The
// encoding starts from the bytes last read.
template <typename Record>
void SetRecord(std::string_view name, Record record) {
    Transfer(FieldWriter{record.Stored}, record);
    SetChunk(name, record.Stored);
}

} // namespace

MenuState ReadMenuState(std::string_view file) {
    openInfoStream(file);
    MenuState state;
    std::printf("Default LangInx==%d\n", state.Options.LangInx);
    GetRecord(kPlayInfoChunk, state.PlayInfo);
    GetChunk(kLevelsDoneChunk, state.LevelsDone);
    GetRecord(kOptionsChunk, state.Options);
    std::printf("Load LangInx==%d\n", state.Options.LangInx);
    return state;
}

void WriteMenuState(std::string_view file, const MenuState& state) {
    SetRecord(kPlayInfoChunk, state.PlayInfo);
    SetChunk(kLevelsDoneChunk, state.LevelsDone);
    SetRecord(kOptionsChunk, state.Options);
    std::printf("Save LangInx==%d\n", state.Options.LangInx);
    saveAndCloseInfoStream(file);
}

void LoadMenuInfo(std::string_view file) {
    const MenuState state = ReadMenuState(file);
    PlayInfo = state.PlayInfo;
    LevelsDone = state.LevelsDone;
    Options = state.Options;
    HasLoadedMenuInfo = true;
}

void SaveMenuInfo(std::string_view file) { WriteMenuState(file, {PlayInfo, LevelsDone, Options}); }

void MarkLevelDone() {
    constexpr uint8_t kWon = 255;
    // The save writes all three records, so without this load it would put older copies over what
    // the menu has stored since.
    LoadMenuInfo();
    // Level 1 is entry 0. With no level running CurrentLevel is -1, and the test keeps that from
    // becoming an index.
    if (CurrentLevel >= 1) LevelsDone[CurrentLevel - 1] = kWon;
    SaveMenuInfo();
}

void MarkAllLevelsDone() {
    // The word can be typed during the intro, when saving would put the defaults in place of the player's options.
    if (!HasLoadedMenuInfo) LoadMenuInfo();
    // Any value but 0 counts as won, so 1 serves as well as the 255 of MarkLevelDone, which it may
    // overwrite.
    std::fill_n(LevelsDone.begin(), kFirstNetworkLevel, 1);
    SaveMenuInfo();
}

std::optional<bool> ReadInvertMouseSetting() {
    const std::optional<Bytes> file = host::ReadFile(kKeyConfigFile);
    if (!file) return std::nullopt;
    // A last line without its line end does not count.
    const std::string_view text = AsText(*file);
    // With no line end at all, rfind gives npos and npos + 1 wraps to 0, so the text is empty and
    // the setting is off.
    TextLines lines(text.substr(0, text.rfind('\n') + 1));
    while (const auto line = lines.Next()) {
        if (EqualsNoCase(*line, kInvertMouseLine)) return true;
    }
    return false;
}

void WriteInvertMouseSetting(bool invert) {
    const Bytes old = host::ReadFile(kKeyConfigFile).value_or(Bytes());
    std::string text;
    // Drops every line with the setting, in any letter case, and adds at most one at the end, so
    // repeated calls do not pile up lines. A missing file counts as empty.
    for (TextLines lines(AsText(old)); const auto line = lines.Next();) {
        if (!EqualsNoCase(*line, kInvertMouseLine)) text.append(*line).append("\r\n");
    }
    if (invert) text.append(kInvertMouseLine).append("\r\n");
    if (!host::WriteFile(kKeyConfigFile, AsBytes(text))) FatalError("Could not write %s", kKeyConfigFile);
}

void ReadKeyConfig() {
    if (RespawnMode) return;
    const std::optional<bool> setting = ReadInvertMouseSetting();
    // A missing file keeps the current setting, while a file without the line turns it off.
    if (!setting) return;
    InvertMouseY = *setting;
    std::printf("InvertMouse == %s\n", InvertMouseY ? "TRUE" : "FALSE");
}
