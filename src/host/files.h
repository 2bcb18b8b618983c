// The game's files. Its paths have backslashes and any case; they name files under the data tree, which is the
// working directory, or, after the install disk's drive letter, under that disk's folder.
#pragma once

#include "base/bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// "D:" when VARNOK_DISC names a folder, else empty: the data tree serves.
std::string_view InstallDrive();

// The real path, whether or not the file exists; none for a path that would lead outside.
std::optional<std::string> ResolvePath(std::string_view path);

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
std::optional<Bytes> ReadFile(std::string_view path);
// The old file is replaced only once the new one is complete on disk.
[[nodiscard]] bool WriteFile(std::string_view path, ByteSpan bytes);
bool RemoveFile(std::string_view path);
// The names of the plain files in a folder, sorted without regard to case.
std::vector<std::string> ListFiles(std::string_view folder);

} // namespace host
