/*
 * Answers small system requests through sysinfo, the dynamic loader and the install drive,
 * reporting failure as an empty or zero result.
 */
#include "host/system.h"

#include "base/text.h"
#include "host/files.h"
#include "host/process.h"

#include <cstdio>
#include <dlfcn.h>
#include <sys/sysinfo.h>

namespace host {

std::optional<std::string> ReadRegistryValue(std::string_view key, std::string_view name) {
    const bool known = EqualsNoCase(key, "Software\\Brelmo\\Varnok\\SrcDisk") && EqualsNoCase(name, "Drive");
    if (!known || InstallDrive().empty()) return std::nullopt;
    return std::string(InstallDrive());
}

MemoryStatus GlobalMemoryStatus() {
    struct sysinfo machine;
    if (sysinfo(&machine) != 0) return {};
    // sysinfo counts in blocks of mem_unit bytes; the 64-bit unit makes the products 64 bits wide
    // too.
    const uint64_t unit = machine.mem_unit;
    return {machine.totalram * unit, machine.freeram * unit, (machine.totalram + machine.totalswap) * unit,
            (machine.freeram + machine.freeswap) * unit};
}

Library::Library(std::string_view name) {
    const std::optional<std::string> path = ProgramPath(name);
    if (!path) return;
    // RTLD_NOW makes an unresolved function fail here instead of at its first call.
    Handle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Handle) std::printf("%s\n", dlerror());
}

Library::~Library() {
    if (Handle) dlclose(Handle);
}

void* Library::Find(int ordinal) const {
    // Entry 5 is looked up as "Ordinal5".
    return Handle ? dlsym(Handle, Format("Ordinal%d", ordinal).c_str()) : nullptr;
}

} // namespace host
