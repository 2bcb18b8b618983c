// Small services of the operating system: the registry, the memory totals and shared libraries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The machine's registry holds one value, the install disk's drive, and only while there is such a disk.
std::optional<std::string> ReadRegistryValue(std::string_view key, std::string_view name);

// In bytes.
struct MemoryStatus {
    uint64_t TotalPhysical = 0, FreePhysical = 0;
    uint64_t TotalVirtual = 0, FreeVirtual = 0;
};
MemoryStatus GlobalMemoryStatus();

// One of the game's own libraries, loaded from beside the running program for as long as this lives.
class Library {
public:
    // Prints the reason for a failure.
    explicit Library(std::string_view name);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    explicit operator bool() const { return Handle != nullptr; }

    // A library exports its entry N as the C function OrdinalN. None when it has no such entry.
    template <typename Function>
    Function* Export(int ordinal) const {
        return reinterpret_cast<Function*>(Find(ordinal));
    }

private:
    void* Find(int ordinal) const;

    void* Handle = nullptr;
};

} // namespace host
