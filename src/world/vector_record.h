// A vector as saved games and the AI's files have it.
#pragma once

#include "base/bytes.h"

constexpr size_t kVectorRecordSize = 40;

// Two vectors in a record whose other fields are zero.
void WriteVectorRecord(ByteWriter& out, Vec3 first, Vec3 second = {});
void ReadVectorRecord(ByteReader& in, Vec3& first, Vec3& second);
// The second vector is skipped.
Vec3 ReadVectorRecord(ByteReader& in);
