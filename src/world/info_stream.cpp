/*
 * Holds a table of named records in memory and carries it to and from a file. Saving joins the
 * records, shifts them by the inner text, compresses them and shifts the result by the outer text;
 * opening undoes these steps in reverse order. The file begins with two 32-bit lengths, the
 * unpacked one first. Opening replaces the table, lookups and changes work on memory alone, and
 * only a save writes them out, after which the table is empty.
 */
#include "world/info_stream.h"

#include "base/fatal.h"
#include "base/text.h"
#include "host/files.h"
#include "world/data_files.h"

#include <algorithm>
#include <zlib.h>

namespace {

// They keep the file from being read at a glance, no more.
constexpr std::string_view kOuterText =
    "Over the ridge the road runs down to the harbour, where seven boats lie waiting "
    "for a wind that the gulls say will come by noon.";
constexpr std::string_view kInnerText = "Count the lamps along the quay, and keep the number safe until tonight";
// The lengths set where each text starts over, so a text of another length or wording could not
// unscramble files already saved.
static_assert(kOuterText.size() == 128 && kInnerText.size() == 70);

constexpr size_t kNameBytes = sizeof(InfoStreamChunk::Name);
// 16 + 256 = 272 bytes, so a table of three records unpacks to 816.
constexpr size_t kChunkBytes = kNameBytes + sizeof(InfoStreamChunk::Data);
constexpr size_t kHeaderBytes = 8;
// No zlib stream unpacks to more than this many times its length.
constexpr size_t kBestPackingRatio = 1032;

std::vector<InfoStreamChunk> Chunks;

enum Direction { kScramble = 1, kUnscramble = -1 };

// Works modulo 256, so the two directions cancel exactly: 250 shifted up by 97 gives 91, and 91
// shifted down by 97 gives 250 again.
void Shift(Bytes& bytes, std::string_view text, Direction direction) {
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] += static_cast<uint8_t>(direction * text[i % text.size()]);
}

// Reads at most 15 bytes, so a name that fills its field without a terminator still ends.
std::string_view NameOf(const InfoStreamChunk& chunk) {
    const std::string_view field(chunk.Name.data(), kNameBytes - 1);
    return field.substr(0, field.find('\0'));
}

// The pointer leads into Chunks and holds only until the table grows or is cleared.
InfoStreamChunk* FindNamesake(const InfoStreamChunk& wanted) {
    for (InfoStreamChunk& chunk : Chunks) {
        if (EqualsNoCase(NameOf(chunk), NameOf(wanted))) return &chunk;
    }
    return nullptr;
}

Bytes Unpack(ByteSpan stored, size_t length) {
    Bytes packed(stored.begin(), stored.end());
    Shift(packed, kOuterText, kUnscramble);
    // The length comes from the file, so it is tested before memory is taken for it: 100 packed
    // bytes can account for at most 103200. It must also be a whole number of records.
    if (length % kChunkBytes == 0 && length <= packed.size() * kBestPackingRatio) {
        Bytes table = AllocateOrDie("openInfoStream: out of memory error", [=] { return Bytes(length); });
        uLongf unpacked = length;
        if (uncompress(table.data(), &unpacked, packed.data(), packed.size()) == Z_OK && unpacked == length) {
            Shift(table, kInnerText, kUnscramble);
            return table;
        }
    }
    FatalError("openInfoStream: Error while unpacking info stream");
}

// Takes its own copy, because the scrambling is done in place.
Bytes Pack(Bytes table) {
    Shift(table, kInnerText, kScramble);
    // The worst case for this size; compress then sets `length` to what it really used.
    uLongf length = compressBound(table.size());
    Bytes packed(length);
    if (compress(packed.data(), &length, table.data(), table.size()) != Z_OK) {
        FatalError("saveAndCloseInfoStream: out of memory error");
    }
    packed.resize(length);
    Shift(packed, kOuterText, kScramble);
    return packed;
}

} // namespace

bool openInfoStream(std::string_view path) {
    // Comes first, so that a missing file leaves an empty table and not the records of the stream
    // before.
    freeInfoStream();
    AnnounceDataFile(path);
    const auto file = host::ReadFile(path);
    if (!file) return false;
    if (file->size() < kHeaderBytes) FatalError("openInfoStream: Error in info stream while reading header");
    ByteReader in(*file, path);
    const size_t length = in.U32(), packedLength = in.U32();
    if (packedLength > in.Remaining()) FatalError("openInfoStream: Error in info stream while reading");

    const Bytes table = Unpack(in.Take(packedLength), length);
    Chunks.resize(length / kChunkBytes);
    ByteReader chunks(table, path);
    for (InfoStreamChunk& chunk : Chunks) {
        std::ranges::copy(chunks.Take(chunk.Name.size()), chunk.Name.begin());
        std::ranges::copy(chunks.Take(chunk.Data.size()), chunk.Data.begin());
    }
    return true;
}

bool getInfoStreamChunk(InfoStreamChunk* chunk) {
    if (!chunk) FatalError("getInfoStreamChunk: error in param pData == NULL");
    const InfoStreamChunk* stored = FindNamesake(*chunk);
    // Copies the name too, so the caller's spelling gives way to the stored one.
    if (stored) *chunk = *stored;
    return stored;
}

void setInfoStreamChunk(const InfoStreamChunk* chunk) {
    if (!chunk) FatalError("setInfoStreamChunk: error in param pData == NULL");
    if (InfoStreamChunk* stored = FindNamesake(*chunk)) {
        *stored = *chunk;
        return;
    }
    AllocateOrDie("setInfoStreamChunk: out of memory error", [=] { Chunks.push_back(*chunk); });
    Chunks.back().Name.back() = '\0';
}

void saveAndCloseInfoStream(std::string_view path) {
    // At least one record must have been loaded or set before a save.
    if (Chunks.empty()) FatalError("saveAndCloseInfoStream: no info is to be saved");
    ByteWriter table;
    for (const InfoStreamChunk& chunk : Chunks) {
        table.Append(AsBytes({chunk.Name.data(), chunk.Name.size()}));
        table.Append(chunk.Data);
    }
    const Bytes packed = Pack(table.Data());

    ByteWriter out;
    out.U32(static_cast<uint32_t>(table.Size()));
    out.U32(static_cast<uint32_t>(packed.size()));
    out.Append(packed);
    AnnounceDataFile(path);
    if (!host::WriteFile(path, out.Data())) FatalError("saveAndCloseInfoStream: Could not open file");
    freeInfoStream();
}

void freeInfoStream() { Chunks.clear(); }
