/*
 * Passes whole files to and from the host layer, printing memory statistics and a progress line
 * first, so both appear even when the access then fails.
 */
#include "world/data_files.h"

#include "host/files.h"
#include "world/memory.h"

#include <cstdio>

void AnnounceDataFile(std::string_view path) { std::printf("opening file: %s\n", std::string(path).c_str()); }

static void Announce(std::string_view path) {
    PrintMemoryStats();
    AnnounceDataFile(path);
}

std::optional<Bytes> OpenDataFile(std::string_view path) {
    Announce(path);
    return host::ReadFile(path);
}

bool WriteDataFile(std::string_view path, ByteSpan bytes) {
    Announce(path);
    return host::WriteFile(path, bytes);
}
