/*
 * Holds the table of readers and makes the seeds that fuzzing starts from. MakeSeeds reads a
 * format's sample, takes it whole or lets the format's own function make seeds of it, and puts the
 * format's place in the row before each. Pieces and NamedPieces cut a long file into shorter
 * seeds.
 */
#include "fuzz/formats.h"

#include "base/fatal.h"
#include "fuzz/stages.h"
#include "host/files.h"

static const Reader kTable[] = {
    {"meshes", InEmptyWorld, kMeshFormats, 1},
    {"animations", InSampleWorld, kAnimationFormats, 200},
    {"media", InSampleWorld, kMediaFormats, 1000},
    {"tables", InSampleWorld, kOnceReadFormats, 1},
    {"weapons", InSampleWorld, kWeaponFormats, 1000},
    {"menu_state", InSampleWorld, kMenuStateFormats, 1000},
    {"world", InMission, kWorldFormats, 50},
    {"ai", InMission, kAIFormats, 40},
    {"scripts", InMission, kScriptFormats, 200},
    {"builtins", InMission, kCallFormats, 40},
    {"texts", InMission, kTextFormats, 200},
    {"caches", InMission, kCacheFormats, 100},
    {"saved_games", InMission, kSavedGameFormats, 200},
    {"messages", AsHost, kHostMessageFormats, 100},
    {"join", AsJoiner, kJoinMessageFormats, 100, AsHost},
    {"lobby", InEmptyWorld, kLobbyFormats, 200},
    {"videos", InSampleWorld, kVideoFormats, 200},
    {"music", InSampleWorld, kMusicFormats, 200},
    {"surfaces", InSampleWorld, kSurfaceFormats, 1000},
    {"menu", InSampleWorld, kMenuFormats, 50},
};
const std::span<const Reader> kReaders = kTable;

Inputs MakeSeeds(const Reader& reader) {
    Inputs seeds;
    for (uint8_t number = 0; const InputFormat& format : reader.Formats) {
        const Bytes sample = FileBytes(format.File);
        for (Bytes& seed : format.Seeds ? format.Seeds(sample) : Inputs{sample}) {
            // A missing file reads as empty, so a wrong path in a format without Seeds stops here.
            if (seed.empty()) FatalError("Nothing to seed %s with", format.File);
            // The second video format's 13 bytes "<2>Hello<3.5>" become 14, the first of them 1.
            seed.insert(seed.begin(), number);
            seeds.push_back(std::move(seed));
        }
        ++number;
    }
    return seeds;
}

Bytes FileBytes(std::string_view path) { return host::ReadFile(path).value_or(Bytes{}); }

void PutFile(std::string_view path, ByteSpan bytes) {
    if (!host::WriteFile(path, bytes)) throw std::logic_error("Could not write " + std::string(path));
}

Inputs Pieces(ByteSpan file, size_t size) {
    constexpr size_t kPieces = 32;
    Inputs pieces;
    // Spreads at most 32 pieces over the file: 10000 bytes in pieces of 100 give a stride of 100 *
    // (100 / 32 + 1) = 400, so 25 pieces. A size of 0 would divide by zero, and a file shorter
    // than size gives none.
    const size_t stride = size * (file.size() / size / kPieces + 1);
    for (size_t at = 0; at + size <= file.size(); at += stride) pieces.emplace_back(&file[at], &file[at] + size);
    return pieces;
}

Inputs NamedPieces(const Bytes& text) {
    constexpr size_t kLeastSize = 400;
    Inputs pieces;
    for (std::string_view rest = AsText(text); !rest.empty();) {
        // The search starts 400 bytes in, so short entries stay together and only the last piece
        // can be shorter than that. Without a match the piece is all that is left.
        const std::string_view piece = rest.substr(0, rest.find("Name:", kLeastSize));
        pieces.emplace_back(piece.begin(), piece.end());
        rest.remove_prefix(piece.size());
    }
    return pieces;
}
