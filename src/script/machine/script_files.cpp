/*
 * Finds script files by name and keeps the list of loaded scripts. The first ScriptFileExists
 * reads the names in the script folder and in GLOBAL into hash buckets, and later questions are
 * answered from those. LoadScript reads a file and puts the script at the head of the list, where
 * FindLoadedScript searches. LoadScriptList and SaveScriptList keep the loaded names in a cache
 * file, so that a later start can load them ahead of use.
 */
#include "script/machine/script_files.h"

#include "base/fatal.h"
#include "base/text.h"
#include "host/files.h"
#include "script/machine/script_reader.h"
#include "world/data_files.h"
#include "world/object_database.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t kMaxPathLength = 126;
constexpr size_t kMaxFileNameLength = 12;
constexpr int kFileBuckets = 128;

std::string ScriptPath;
Script* LoadedScripts = nullptr; // newest first

std::array<std::vector<std::string>, kFileBuckets> ScriptFileHash;
bool FileHashBuilt = false;

// Case is ignored only within one bucket, so lookups rely on HashName giving the same value for
// every spelling of a name.
std::vector<std::string>& BucketOf(std::string_view name) { return ScriptFileHash[HashName(name) % kFileBuckets]; }

void ReadFileBuckets() {
    // Leaves FileHashBuilt false, so the next question tries again once the folder exists.
    if (!host::FolderExists(ScriptPath)) return;
    for (const std::string& folder : {ScriptPath, std::string("GLOBAL")}) {
        for (const std::string& name : host::ListFiles(folder)) {
            // Longer names are left out and so count as missing: "longscript.scr" has 14
            // characters.
            if (name.size() <= kMaxFileNameLength && !name.starts_with('.')) BucketOf(name).push_back(name);
        }
    }
    FileHashBuilt = true;
}

// A damaged cache counts as none; the level's end writes it anew.
std::vector<std::string> ReadScriptList(ByteSpan file, std::string_view path) {
    ByteReader in(file, path, OnDamage::Note);
    std::vector<std::string> names(in.Count(sizeof(uint8_t)));
    for (std::string& name : names) {
        name = in.Text(in.U8());
        // A name whose file is gone is no damage; LoadScriptList passes over it.
        in.Require(!ScriptFileExists(name) || EndsWithNoCase(name, ".scr"), "it names a file that is no script");
    }
    if (in.Damaged()) names.clear();
    return names;
}

} // namespace

// Must come before the first ScriptFileExists, because the buckets are filled from this folder
// only once.
void SetScriptPath(std::string_view path) {
    if (path.size() > kMaxPathLength) FatalError("SetScriptPath()");
    ScriptPath = path;
}

bool ScriptFileExists(std::string_view name) {
    if (!FileHashBuilt) AllocateOrDie("ReadFileBuckets() out of mem", ReadFileBuckets);
    return std::ranges::any_of(BucketOf(name), [name](const std::string& file) { return EqualsNoCase(file, name); });
}

Script* FindLoadedScript(std::string_view name) {
    Script* script = LoadedScripts;
    while (script && !EqualsNoCase(script->Name, name)) script = script->Next;
    return script;
}

// The caller must have checked that the file exists and that the script is not loaded yet. The
// script folder's file wins over one of the same name in GLOBAL.
Script& LoadScript(std::string_view name) {
    const std::string fileName(name);
    std::optional<Bytes> file = OpenDataFile(ScriptPath.empty() ? fileName : ScriptPath + '\\' + fileName);
    if (!file) file = OpenDataFile("GLOBAL\\" + fileName);
    if (!file) FatalError("LoadScript() should not come here");

    Script& script = ReadScript(name, *file);
    script.Next = LoadedScripts;
    LoadedScripts = &script;
    return script;
}

void LoadScriptList(std::string_view path) {
    if (LoadedScripts) FatalError("LoadScriptList() scripts found");
    const double start = GetTime();
    if (const std::optional<Bytes> file = OpenDataFile(path)) {
        for (const std::string& name : ReadScriptList(*file, path)) {
            // The second check also passes over a name that the list holds twice.
            if (ScriptFileExists(name) && !FindLoadedScript(name)) LoadScript(name);
        }
    }
    std::printf("Scriptcache took %f seconds to load!\n", GetTime() - start);
}

void SaveScriptList(std::string_view path) {
    ByteWriter out;
    // Holds the place of the count, which is known only after the walk through the list.
    out.U32(0);
    uint32_t count = 0;
    for (const Script* script = LoadedScripts; script; script = script->Next, ++count) {
        const std::string_view name = script->Name;
        // One more than the name for its closing byte: "tank.scr" is stored with length 9.
        out.U8(static_cast<uint8_t>(name.size() + 1));
        out.Text(name, name.size() + 1);
    }
    out.PatchU32(0, count);
    // Without the cache the next start is only a little slower.
    (void)WriteDataFile(path, out.Data());
}
