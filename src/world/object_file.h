// The format of objects.dat, and what the mesh loader needs of the open file.
#pragma once

#include "base/bytes.h"
#include "world/mesh.h"

constexpr size_t kObjectNameSize = 13;
constexpr uint16_t kUntextured = 0xffff;

// The flag for each bit of a face record's flag byte; the top three are the detail slot.
constexpr FaceFlag kFlagOfFileBit[] = {FaceFlag::DoubleSided, FaceFlag::ColourKeyed, FaceFlag::ColourAsGiven,
                                       FaceFlag::Additive, FaceFlag::Hidden};

// A reader at the start of the type's record. `failure` is the message for an offset beyond the file.
ByteReader SeekTypeRecord(int dataindex, const char* failure);
std::span<const std::string> ObjectTextureNames();
