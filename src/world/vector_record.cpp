/*
 * Writes and reads a 40-byte record: 4 bytes of padding, two vectors of 12 bytes each, then 12
 * more bytes of padding, which the readers skip unchecked.
 */
#include "world/vector_record.h"

namespace {

constexpr size_t kRecordHead = 4;
constexpr size_t kRecordTail = 12;
constexpr size_t kXyzBytes = 12;

} // namespace

void WriteVectorRecord(ByteWriter& out, Vec3 first, Vec3 second) {
    out.Zeros(kRecordHead);
    out.Xyz(first);
    out.Xyz(second);
    out.Zeros(kRecordTail);
}

void ReadVectorRecord(ByteReader& in, Vec3& first, Vec3& second) {
    in.Skip(kRecordHead);
    first = in.FiniteXyz();
    second = in.FiniteXyz();
    in.Skip(kRecordTail);
}

Vec3 ReadVectorRecord(ByteReader& in) {
    in.Skip(kRecordHead);
    const Vec3 first = in.FiniteXyz();
    // Passes over 24 bytes, so the reader still ends where the record does.
    in.Skip(kXyzBytes + kRecordTail);
    return first;
}
