// A large file of which little is needed: only the pages that are looked at take time and memory.
#pragma once

#include "base/bytes.h"

#include <optional>

namespace host {

// Stays readable until the process ends, also when WriteFile replaces the file.
std::optional<ByteSpan> MapFile(std::string_view path);

} // namespace host
