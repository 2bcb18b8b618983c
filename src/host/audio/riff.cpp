/*
 * Finds a chunk by its id in a RIFF file held in memory. DescendIntoRiff takes off the outer
 * header, and what it returns is the run of chunks that FindChunk walks.
 */
#include "host/audio/riff.h"

namespace host {

constexpr size_t kIdSize = 4;

std::optional<ByteSpan> DescendIntoRiff(ByteSpan file, std::string_view formType) {
    ByteReader reader(file, "RIFF", OnDamage::Note);
    if (AsText(reader.Take(kIdSize)) != "RIFF") return std::nullopt;
    reader.U32(); // many writers get the outer length wrong
    if (AsText(reader.Take(kIdSize)) != formType) return std::nullopt;
    return reader.Take(reader.Remaining());
}

std::optional<ByteSpan> FindChunk(ByteSpan chunks, std::string_view id) {
    ByteReader reader(chunks, "RIFF", OnDamage::Note);
    while (!reader.AtEnd()) {
        const std::string_view found = AsText(reader.Take(kIdSize));
        const uint32_t size = reader.U32();
        const ByteSpan contents = reader.Take(size);
        if (reader.Damaged()) break;
        if (found == id) return contents;
        // A chunk of 5 bytes is followed by 1 byte of padding that its size leaves out.
        reader.Skip(size % 2); // chunks start on even bytes
    }
    return std::nullopt;
}

} // namespace host
