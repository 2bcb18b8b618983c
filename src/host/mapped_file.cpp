/*
 * Maps a whole file for reading; a missing file gives none, an empty one an empty span.
 */
#include "host/mapped_file.h"

#include "host/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

std::optional<ByteSpan> host::MapFile(std::string_view path) {
    const int file = FileExists(path) ? open(ResolvePath(path)->c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (file < 0) return std::nullopt;
    const off_t size = lseek(file, 0, SEEK_END);
    // mmap refuses a length of 0.
    const void* bytes = size == 0 ? nullptr : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    // The mapping outlives its descriptor.
    close(file);
    if (bytes == MAP_FAILED) return std::nullopt;
    return ByteSpan(static_cast<const uint8_t*>(bytes), size);
}
