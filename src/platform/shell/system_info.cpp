/*
 * Asks the host for the install path and the memory figures, and works out the size of the world's
 * records from their counts.
 */
#include "platform/shell/system_info.h"

#include "host/system.h"
#include "world/projects.h"

#include <cstdio>

std::string GetInstallPath() {
    constexpr size_t kLongestPath = 30;
    const auto path = host::ReadRegistryValue("Software\\Brelmo\\Varnok\\SrcDisk", "Drive");
    // A missing value and one of more than 30 characters both give the empty string.
    return path && path->size() <= kLongestPath ? *path : "";
}

void PrintMemoryStatus() {
    // Whole megabytes, rounded down: 1572864 bytes count as 1.
    const auto megabytes = [](uint64_t bytes) { return static_cast<int>(bytes >> 20); };
    const host::MemoryStatus memory = host::GlobalMemoryStatus();
    std::printf("TotalPhysical:%d MB FreePhysical:%d MB\n", megabytes(memory.TotalPhysical),
                megabytes(memory.FreePhysical));
    std::printf("TotalVirtual:%dMB FreeVirtual:%dMB\n", megabytes(memory.TotalVirtual), megabytes(memory.FreeVirtual));
}

void PrintMemoryUsage() {
    const size_t bytes =
        PMax() * sizeof(Project) + OMax() * sizeof(Object) + VMax() * sizeof(Vertex) + FMax() * sizeof(Face);
    std::printf("Memory usage=%u KB\n", static_cast<unsigned>(bytes / 1024));
}
