// Reading and writing the little-endian records of files and messages, field by field.
#pragma once

#include "base/colour.h"
#include "base/vec3.h"

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline ByteSpan AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

// What a reader does about input that is cut short or out of range.
enum class OnDamage {
    Fatal, // FatalError with the source's name and what is wrong
    Note,  // Damaged() turns true and every further read gives zeros: for files that can be passed over or rebuilt
};

// Reads bytes that it does not own, and never past their end.
class ByteReader {
public:
    ByteReader(ByteSpan data, std::string_view source, OnDamage onDamage = OnDamage::Fatal)
        : Data(data), Source(source), Policy(onDamage) {}

    uint8_t U8() { return static_cast<uint8_t>(Unsigned(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
    uint32_t U32() { return Unsigned(4); }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    // NaN and infinity are damage.
    float FiniteF32();
    Vec3 Xyz() { return {F32(), F32(), F32()}; }
    Vec3 FiniteXyz() { return {FiniteF32(), FiniteF32(), FiniteF32()}; }
    Rgb Colour() { return {U8(), U8(), U8()}; }

    // A field of `size` bytes, up to its first zero byte.
    std::string Text(size_t size);
    // Empty after damage.
    ByteSpan Take(size_t size);
    void Skip(size_t size) { Take(size); }
    void Seek(size_t offset);

    // An int32 count of records of at least `recordSize` bytes each, checked against the bytes that remain.
    int Count(size_t recordSize) { return CheckCount(I32(), recordSize); }
    int CheckCount(int64_t count, size_t recordSize);
    // Passes an index from 0 to size - 1; any other is damage.
    int CheckIndex(int64_t index, size_t size, const char* what);
    // Reports damage that only the caller can see. Returns the condition.
    bool Require(bool condition, const char* whatIsWrong);

    size_t Position() const { return Offset; }
    size_t Remaining() const { return Data.size() - Offset; }
    bool AtEnd() const { return Remaining() == 0; }
    bool Damaged() const { return SawDamage; }
    const std::string& Name() const { return Source; }

private:
    uint32_t Unsigned(size_t size);

    ByteSpan Data;
    std::string Source;
    OnDamage Policy;
    size_t Offset = 0;
    bool SawDamage = false;
};

class ByteWriter {
public:
    void U8(uint8_t value) { Unsigned(value, 1); }
    void U16(uint16_t value) { Unsigned(value, 2); }
    void U32(uint32_t value) { Unsigned(value, 4); }
    void I8(int8_t value) { U8(static_cast<uint8_t>(value)); }
    void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void F32(float value) { U32(std::bit_cast<uint32_t>(value)); }
    void Xyz(Vec3 value);
    void Colour(Rgb value);

    // A zero-padded field of `size` bytes. A longer text is cut so that the field always ends in a zero.
    void Text(std::string_view text, size_t size);
    void Append(ByteSpan bytes);
    void Zeros(size_t count);
    // Fills in a field that was written before its value was known.
    void PatchU32(size_t offset, uint32_t value);

    size_t Size() const { return Buffer.size(); }
    const Bytes& Data() const { return Buffer; }

private:
    void Unsigned(uint32_t value, size_t size);

    Bytes Buffer;
};
