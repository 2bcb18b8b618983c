/*
 * Reads and writes an existing file at given offsets through one descriptor, held from Open until
 * destruction. Open does not create files.
 */
#include "host/open_file.h"

#include "host/files.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace host {

OpenFile::~OpenFile() {
    if (IsOpen()) close(Descriptor);
}

bool OpenFile::Open(std::string_view path) {
    // While a file is open, another path is ignored and the answer is true.
    if (IsOpen() || !FileExists(path)) return IsOpen();
    const std::string real = *ResolvePath(path);
    Descriptor = open(real.c_str(), O_RDWR | O_CLOEXEC);
    if (!IsOpen()) std::perror(("Cannot write " + real).c_str());
    return IsOpen();
}

size_t OpenFile::Size() const {
    struct stat status;
    return fstat(Descriptor, &status) == 0 ? static_cast<size_t>(status.st_size) : 0;
}

Bytes OpenFile::Read(size_t offset, size_t size) const {
    const size_t end = Size();
    // At offset 90 of 100 bytes, a read of 20 gives 10.
    Bytes bytes(offset < end ? std::min(size, end - offset) : 0);
    // A failed read returns -1, which becomes an empty result.
    bytes.resize(std::max<ssize_t>(pread(Descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset)), 0));
    return bytes;
}

bool OpenFile::Write(size_t offset, ByteSpan bytes) const {
    const auto oldSize = static_cast<off_t>(Size());
    if (pwrite(Descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset)) == std::ssize(bytes)) return true;
    // A partial write may have lengthened the file.
    std::ignore = ftruncate(Descriptor, oldSize);
    return false;
}

// Waits for other holders; binds only those who also use flock.
void OpenFile::lock() const { flock(Descriptor, LOCK_EX); }

void OpenFile::unlock() const { flock(Descriptor, LOCK_UN); }

} // namespace host
