/*
 * Finds and adds pictures in one file, which stays open with its directory copied in memory.
 * Reading goes from the name to an entry, from its offset to a short description, and from that to
 * the pixels behind it. Adding decodes the whole picture before it writes to the cache, so that a
 * bad source file cannot leave half a record. Damage to the cache and failed writes both end in
 * FatalError.
 */
#include "platform/render/texture_cache.h"

#include "base/fatal.h"
#include "base/text.h"
#include "host/files.h"
#include "host/open_file.h"

#include <cerrno>
#include <cstdio>
#include <mutex>

namespace {

constexpr const char* kDiskError = "texturecache disk error";

struct CacheEntry {
    std::string Name;
    uint32_t Offset = 0;
};

host::OpenFile gFile;
std::vector<CacheEntry> gDirectory;

// The file only ever grows and may hold pictures found nowhere else, so damage to it is never mended here.
void RequireIntact(bool sound) {
    if (!sound) FatalError("%s", kDiskError);
}

void ReadDirectory() {
    const Bytes bytes = gFile.Read(0, kCacheDirectorySize);
    ByteReader reader(bytes, kTextureCachePath, OnDamage::Note);
    // Even an almost empty directory has its full size, 4 + 2048 * 17 = 34820 bytes, so a shorter
    // one means damage.
    RequireIntact(bytes.size() == kCacheDirectorySize);
    gDirectory.resize(reader.Count(kCacheEntrySize));
    for (CacheEntry& entry : gDirectory) entry = {reader.Text(kTextureNameSize), reader.U32()};
    RequireIntact(!reader.Damaged());
}

void OpenTextureCache() {
    if (gFile.IsOpen()) return;
    // A new file is a directory of zeros, which reads as a count of 0.
    const bool exists =
        host::FileExists(kTextureCachePath) || host::WriteFile(kTextureCachePath, Bytes(kCacheDirectorySize));
    if (!exists || !gFile.Open(kTextureCachePath)) FatalError("%s", kDiskError);
    ReadDirectory();
}

// The result points into gDirectory and holds only until that is read again or grows.
const CacheEntry* FindCacheEntry(std::string_view name) {
    OpenTextureCache();
    for (const CacheEntry& entry : gDirectory) {
        if (EqualsNoCase(entry.Name, name)) return &entry;
    }
    std::printf("Texture %s not found. nFiles=%zu\n", std::string(name).c_str(), gDirectory.size());
    return nullptr;
}

void WriteAt(size_t offset, const ByteWriter& bytes) {
    if (!gFile.Write(offset, bytes.Data())) FatalError("%s", kDiskError);
}

// The record goes first and the count last, so the file is sound wherever the writing stops.
void AddCacheEntry(std::string_view name, const ByteWriter& record) {
    OpenTextureCache();
    // The directory and the file's size must be read under the lock: an entry that another program
    // added since the last reading would otherwise be overwritten.
    const std::scoped_lock otherGames(gFile);
    ReadDirectory();
    if (gDirectory.size() == kCacheDirectoryEntries) FatalError("To many textures in cache file");
    const size_t offset = gFile.Size();
    if (offset > INT32_MAX) FatalError("%s", kDiskError);

    ByteWriter entry, count;
    entry.Text(name, kTextureNameSize);
    entry.U32(static_cast<uint32_t>(offset));
    count.U32(static_cast<uint32_t>(gDirectory.size() + 1));
    WriteAt(offset, record);
    // The entries begin behind the four bytes of the count; with four entries present, the new one
    // goes to 4 + 4 * 17 = 72.
    WriteAt(count.Size() + gDirectory.size() * kCacheEntrySize, entry);
    WriteAt(0, count);
    gDirectory.push_back({std::string(name), static_cast<uint32_t>(offset)});
}

} // namespace

std::optional<Picture> ReadCachedPicture(std::string_view name) {
    const CacheEntry* entry = FindCacheEntry(name);
    if (!entry) return std::nullopt;

    const Bytes head = gFile.Read(entry->Offset, TgaImageInfo::kSize);
    ByteReader reader(head, kTextureCachePath, OnDamage::Note);
    const TgaImageInfo info = ReadTgaImageInfo(reader);
    RequireIntact(!reader.Damaged() && info.IsTrueColour() && CheckPictureSize(name, info));

    Picture picture{info.Width, info.Height, info.BitsPerPixel / 8};
    AllocateOrDie("out of mem", [&] { picture.Pixels = gFile.Read(entry->Offset + head.size(), picture.ByteCount()); });
    RequireIntact(picture.Pixels.size() == picture.ByteCount());
    return picture;
}

bool AddTGAToCache(std::string_view name) {
    const std::string path = "24bits\\" + std::string(name);
    const auto file = host::ReadFile(path);
    if (!file || name.size() >= kTextureNameSize) {
        // perror prints the reason held in errno, so it is set by hand.
        errno = file ? ENAMETOOLONG : ENOENT;
        std::perror(std::string(name).c_str());
        return false;
    }
    // A picture cut short is as unreadable as a missing one, and leaves the cache as it was.
    ByteReader reader(*file, path, OnDamage::Note);
    const auto header = ReadTgaHeader(reader);
    if (header && !CheckPictureSize(name, header->Info)) FatalError("AddTGAToCache() not a valid picture size");

    ByteWriter record;
    if (header) {
        WriteTgaImageInfo(record, header->Info);
        AllocateOrDie("out of mem", [&] { record.Append(DecodeTgaPixels(reader, *header).Pixels); });
    }
    // ReportCutShort comes first, since it must also print when the header is cut short, where
    // ReadTgaHeader prints nothing.
    if (ReportCutShort(reader) || !header) return false;
    AddCacheEntry(name, record);
    return true;
}
