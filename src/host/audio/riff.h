// The chunks of a RIFF file, which is what a WAV file is.
#pragma once

#include "base/bytes.h"

#include <optional>

namespace host {

// The chunks inside a file of that form type, such as "WAVE"; none for any other file.
std::optional<ByteSpan> DescendIntoRiff(ByteSpan file, std::string_view formType);
// The contents of the first chunk with that id. None when there is none, or when it claims more bytes than there are.
std::optional<ByteSpan> FindChunk(ByteSpan chunks, std::string_view id);

} // namespace host
