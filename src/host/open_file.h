// A file that stays open and is read and changed piece by piece.
#pragma once

#include "base/bytes.h"

namespace host {

class OpenFile {
public:
    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    // For reading and writing; the file must exist.
    bool Open(std::string_view path);
    bool IsOpen() const { return Descriptor >= 0; }

    size_t Size() const;
    // Shorter than asked for where the file ends.
    Bytes Read(size_t offset, size_t size) const;
    // One that fails leaves the file no longer than it was.
    [[nodiscard]] bool Write(size_t offset, ByteSpan bytes) const;

    // Keeps out other processes that do the same. The names are those that std::scoped_lock asks for.
    void lock() const;
    void unlock() const;

private:
    int Descriptor = -1;
};

} // namespace host
