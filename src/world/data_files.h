// The way in and out for data files, with a progress line for each.
#pragma once

#include "base/bytes.h"

#include <optional>
#include <string_view>

// The whole file, or none; it is for the caller to say what a missing file means.
std::optional<Bytes> OpenDataFile(std::string_view path);
// False, with the old file as it was, when it could not be written completely.
[[nodiscard]] bool WriteDataFile(std::string_view path, ByteSpan bytes);

// The progress line without the world's statistics, for a file that the menu uses while another thread ticks the world.
void AnnounceDataFile(std::string_view path);
