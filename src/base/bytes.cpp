/*
 * Reads and writes little-endian fields. Every read ends in Take, which checks the length through
 * Require before it moves on, so the damage policy is applied in one place. The writer appends to
 * a growing buffer.
 */
#include "base/bytes.h"

#include "base/fatal.h"
#include "base/text.h"

bool ByteReader::Require(bool condition, const char* whatIsWrong) {
    if (condition) return true;
    if (Policy == OnDamage::Fatal) FatalError("%s is damaged: %s (at byte %zu)", Source.c_str(), whatIsWrong, Offset);
    SawDamage = true;
    // With nothing remaining, every later read of a byte or more fails too and gives zeros.
    Offset = Data.size();
    return false;
}

ByteSpan ByteReader::Take(size_t size) {
    if (!Require(size <= Remaining(), "it is cut short")) return {};
    Offset += size;
    return Data.subspan(Offset - size, size);
}

void ByteReader::Seek(size_t offset) {
    // Without the SawDamage test, a seek after damage would leave the end and let reads return
    // data again.
    if (Require(!SawDamage && offset <= Data.size(), "an offset lies beyond its end")) Offset = offset;
}

uint32_t ByteReader::Unsigned(size_t size) {
    uint32_t value = 0;
    int shift = 0;
    for (const uint8_t byte : Take(size)) {
        // The lowest byte comes first: 0x34, 0x12 gives 0x1234. An empty span after damage gives
        // 0.
        value |= uint32_t{byte} << shift;
        shift += 8;
    }
    return value;
}

float ByteReader::FiniteF32() {
    const float value = F32();
    return Require(std::isfinite(value), "a number is not finite") ? value : 0;
}

std::string ByteReader::Text(size_t size) {
    const std::string_view field = AsText(Take(size));
    return std::string(field.substr(0, field.find('\0')));
}

int ByteReader::CheckCount(int64_t count, size_t recordSize) {
    // With 100 bytes left and records of 12, a count of 8 passes (96) and 9 fails (108).
    const bool fits = count >= 0 && count <= INT32_MAX && static_cast<uint64_t>(count) * recordSize <= Remaining();
    return Require(fits, "a count exceeds what it holds") ? static_cast<int>(count) : 0;
}

int ByteReader::CheckIndex(int64_t index, size_t size, const char* what) {
    if (index >= 0 && static_cast<uint64_t>(index) < size) return static_cast<int>(index);
    Require(false, Format("%s %lld is out of range", what, static_cast<long long>(index)).c_str());
    // Reached only under Note. For an empty table 0 is no valid index either, so check Damaged()
    // before using it.
    return 0;
}

void ByteWriter::Unsigned(uint32_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) Buffer.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteWriter::Xyz(Vec3 value) {
    for (const float component : {value.X, value.Y, value.Z}) F32(component);
}

void ByteWriter::Colour(Rgb value) {
    for (const uint8_t channel : {value.Red, value.Green, value.Blue}) U8(channel);
}

void ByteWriter::Text(std::string_view text, size_t size) {
    // Needs a size of at least 1. "abcdef" in a field of 4 is written as "abc" and one zero.
    const std::string_view kept = text.substr(0, size - 1);
    Append(AsBytes(kept));
    Zeros(size - kept.size());
}

// The bytes must not lie in this writer's own buffer, which may move as it grows.
void ByteWriter::Append(ByteSpan bytes) { Buffer.insert(Buffer.end(), bytes.begin(), bytes.end()); }

void ByteWriter::Zeros(size_t count) { Buffer.resize(Buffer.size() + count); }

// All four bytes must have been written already.
void ByteWriter::PatchU32(size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) Buffer[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}
