// The tables at the head of objects.dat and the index of their names. The meshes are read in object_loader.cpp.

#include "world/object_database.h"

#include "base/fatal.h"
#include "base/text.h"
#include "host/mapped_file.h"
#include "world/data_files.h"
#include "world/memory.h"
#include "world/object_file.h"

#include <cstdio>

namespace {

constexpr int kHashBuckets = 4711;
// Cannot be 0, which is where the first list starts.
constexpr int kEmptyBucket = -1;

struct Entry {
    std::string Name;
    uint32_t Offset = 0;
};

// Stays mapped after the tables are read, because SeekTypeRecord hands out readers over it.
std::optional<ByteSpan> File;
std::vector<Entry> Entries;
std::vector<std::string> TextureNames;

// For each bucket, where its list starts in ObjIdxhashTableIndex: a count, then that many entry numbers.
std::vector<int> ObjIdxhashTable;
std::vector<int> ObjIdxhashTableIndex;

void ReadTables(ByteReader in) {
    Entries.resize(in.Count(kObjectNameSize + 4));
    // Braces evaluate from left to right, so the name is read before the offset, as they lie in
    // the file. The entry's place in this table is the type's dataindex.
    for (Entry& entry : Entries) entry = {in.Text(kObjectNameSize), in.U32()};
    TextureNames.resize(in.Count(kObjectNameSize));
    for (std::string& name : TextureNames) name = in.Text(kObjectNameSize);
}

void CalcObjectDataIndexHash() {
    AllocateOrDie("CalcObjectDataIndexHash() outofmem when mallocing ObjIdxhashTable",
                  [] { ObjIdxhashTable.assign(kHashBuckets, kEmptyBucket); });
    // Enough for the worst case, in which each entry has a bucket to itself and needs a count and
    // a number.
    AllocateOrDie("CalcObjectDataIndexHash() outofmem when mallocing ObjIdxhashTableIndex",
                  [] { ObjIdxhashTableIndex.reserve(2 * Entries.size()); });

    // Gathered by bucket first, since a list must lie in one piece. If bucket 10 holds entries 3
    // and 8 and its list starts at 6, ObjIdxhashTable[10] is 6 and the index holds 2, 3, 8 from
    // there on.
    std::vector<std::vector<int>> buckets(kHashBuckets);
    for (int i = 0; i < std::ssize(Entries); ++i) {
        const int hash = HashName(Entries[i].Name);
        std::printf("Hashobject: %s hashnr=%d\n", Entries[i].Name.c_str(), hash);
        buckets[hash].push_back(i);
    }
    for (int hash = 0; hash < kHashBuckets; ++hash) {
        if (buckets[hash].empty()) continue;
        ObjIdxhashTable[hash] = static_cast<int>(ObjIdxhashTableIndex.size());
        ObjIdxhashTableIndex.push_back(static_cast<int>(buckets[hash].size()));
        ObjIdxhashTableIndex.insert(ObjIdxhashTableIndex.end(), buckets[hash].begin(), buckets[hash].end());
    }
}

} // namespace

int OpenObjectsDat() {
    // The table has its full number of buckets after the first call, even with no entries, so its
    // being empty means that nothing has been read yet.
    if (ObjIdxhashTable.empty()) {
        PrintMemoryStats();
        AnnounceDataFile("objects.dat");
        File = host::MapFile("objects.dat");
        if (!File) FatalError("Could not open objects.dat");
        AllocateOrDie("LoadObject() outofmem", [] { ReadTables(ByteReader(*File, "objects.dat")); });
        for (int i = 0; i < std::ssize(Entries); ++i) std::printf("DataIndex=%d Name=%s\n", i, Entries[i].Name.c_str());
        CalcObjectDataIndexHash();
    }
    return static_cast<int>(Entries.size());
}

int HashName(std::string_view name) {
    int32_t hash = 0, a = 0x38462, b = 0x9ba2;
    // The first character takes no part, and the terminating zero does.
    for (int i = 1; i <= std::ssize(name); ++i) {
        // Upper case, because FindDataIndex compares without regard to case and must look in the
        // same bucket for either spelling.
        const int32_t letter = i < std::ssize(name) ? static_cast<int8_t>(ToUpper(name[i])) : 0;
        // Between 9 and 23; the shift below is between 12 and 18.
        const int letterShift = (a & 7) - (b & 7) + 16;
        const int hashShift = (b & 3) - (a & 3) + 15;
        hash += (((letter << letterShift) + (hash << hashShift)) >> 14) | i;
        a -= 0x76dcbacc;
        b += 0x57542289;
    }
    // Unsigned before the remainder, as a negative sum would otherwise give a negative bucket.
    return static_cast<int>(static_cast<uint32_t>(hash + (hash >> 16)) % kHashBuckets);
}

std::optional<int> FindDataIndex(std::string_view name) {
    OpenObjectsDat();
    const int list = ObjIdxhashTable[HashName(name)];
    if (list == kEmptyBucket) return std::nullopt;
    // The list starts with its count, so the entry numbers begin one place later. The names must
    // still be compared, since different ones can share a bucket: those that differ only in their
    // first character do. Of equal names the lowest number wins.
    for (const int entry : std::span(ObjIdxhashTableIndex).subspan(list + 1, ObjIdxhashTableIndex[list])) {
        if (EqualsNoCase(Entries[entry].Name, name)) return entry;
    }
    return std::nullopt;
}

int GetDataIndex(std::string_view name) {
    if (const auto dataindex = FindDataIndex(name)) return *dataindex;
    FatalError("GetDataIndex() Projectname not found: %s hash=%d\n", std::string(name).c_str(), HashName(name));
}

const char* GetDataIndexName(int dataindex) {
    // The text belongs to Entries, which does not change after the first load, so the pointer
    // stays valid.
    return dataindex >= 0 && dataindex < OpenObjectsDat() ? Entries[dataindex].Name.c_str() : "";
}

ByteReader SeekTypeRecord(int dataindex, const char* failure) {
    // The call to OpenObjectsDat also makes sure that the file is mapped before it is used below.
    if (dataindex < 0 || dataindex >= OpenObjectsDat()) FatalError("LoadObject() projectname not found in objects.dat");
    const Entry& entry = Entries[dataindex];
    if (entry.Offset > File->size()) FatalError("%s", failure);
    ByteReader in(*File, Format("objects.dat (%s)", entry.Name.c_str()));
    in.Seek(entry.Offset);
    return in;
}

// Does not open the file itself: the list is empty until OpenObjectsDat has run.
std::span<const std::string> ObjectTextureNames() { return TextureNames; }
