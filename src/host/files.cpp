#include "host/files.h"

#include "base/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

constexpr std::string_view kDiscDrive = "D:";

const char* DiscFolder() {
    const char* folder = std::getenv("VARNOK_DISC");
    return folder && *folder ? folder : nullptr;
}

bool HasType(const std::optional<std::string>& realPath, mode_t type) {
    struct stat status;
    return realPath && stat(realPath->c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

std::vector<std::string> FolderEntries(const std::string& realFolder) {
    std::vector<std::string> names;
    if (DIR* folder = opendir(realFolder.c_str())) {
        while (const dirent* entry = readdir(folder)) names.emplace_back(entry->d_name);
        closedir(folder);
    }
    return names;
}

// The name as the folder spells it. Among several spellings the exact one wins, then the first in byte order.
std::string MatchCase(const std::string& realFolder, std::string_view name) {
    const std::string exact(name);
    if (access((realFolder + "/" + exact).c_str(), F_OK) == 0) return exact;
    std::vector<std::string> matches = FolderEntries(realFolder);
    std::erase_if(matches, [&](const std::string& entry) { return !EqualsNoCase(entry, name); });
    return matches.empty() ? exact : *std::ranges::min_element(matches);
}

// `transfer` is read or write, either of which may do only a part or be interrupted.
template <typename Transfer, typename Byte>
bool TransferAll(Transfer transfer, int file, std::span<Byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t done = transfer(file, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes = bytes.subspan(done);
    }
    return true;
}

bool IsNamed(int file, const std::string& realPath) {
    struct stat held, named;
    return fstat(file, &held) == 0 && stat(realPath.c_str(), &named) == 0 && held.st_ino == named.st_ino;
}

// A file has one temporary name, so what a killed writer has left there is used up by the next. Games that share a
// tree take turns at it; one that had to wait finds that the name has moved on, and begins again.
int ClaimTemporary(const std::string& realPath) {
    for (;;) {
        const int file = open(realPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (file < 0 || flock(file, LOCK_EX) != 0 || IsNamed(file, realPath)) return file;
        close(file);
    }
}

} // namespace

std::string_view InstallDrive() { return DiscFolder() ? kDiscDrive : ""; }

std::optional<std::string> ResolvePath(std::string_view path) {
    std::string real = ".";
    if (DiscFolder() && StartsWithNoCase(path, kDiscDrive)) {
        real = DiscFolder();
        path.remove_prefix(kDiscDrive.size());
    }
    if (path.find(':') != path.npos || path.find('\0') != path.npos) return std::nullopt;
    // A leading separator means the top of the tree, not of the file system.
    while (!path.empty()) {
        const std::string_view name = GetToken(path, "\\/");
        if (name == "..") return std::nullopt;
        if (!name.empty() && name != ".") real += "/" + MatchCase(real, name);
    }
    return real;
}

bool FileExists(std::string_view path) { return HasType(ResolvePath(path), S_IFREG); }

bool FolderExists(std::string_view path) { return HasType(ResolvePath(path), S_IFDIR); }

std::optional<Bytes> ReadFile(std::string_view path) {
    const auto real = ResolvePath(path);
    const int file = HasType(real, S_IFREG) ? open(real->c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (file < 0) return std::nullopt;
    std::optional<Bytes> bytes;
    if (struct stat status; fstat(file, &status) == 0) {
        bytes.emplace(status.st_size);
        if (!TransferAll(read, file, std::span(*bytes))) bytes.reset();
    }
    close(file);
    return bytes;
}

bool WriteFile(std::string_view path, ByteSpan bytes) {
    const auto real = ResolvePath(path);
    if (!real || HasType(real, S_IFDIR)) return false;
    const std::string temporary = *real + ".tmp";
    const int file = ClaimTemporary(temporary);
    const bool replaced = file >= 0 && ftruncate(file, 0) == 0 && TransferAll(write, file, bytes) &&
                          fdatasync(file) == 0 && rename(temporary.c_str(), real->c_str()) == 0;
    // The game's own messages do not give the reason.
    if (!replaced) std::perror(("Cannot write " + *real).c_str());
    if (file < 0) return false;
    if (!replaced) unlink(temporary.c_str());
    close(file);
    return replaced;
}

bool RemoveFile(std::string_view path) {
    const auto real = ResolvePath(path);
    return real && unlink(real->c_str()) == 0;
}

std::vector<std::string> ListFiles(std::string_view folder) {
    const auto real = ResolvePath(folder);
    if (!real) return {};
    std::vector<std::string> names = FolderEntries(*real);
    std::erase_if(names, [&](const std::string& name) { return !HasType(*real + "/" + name, S_IFREG); });
    std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(ToLower(name), name); });
    return names;
}

} // namespace host
